#pragma once

#include "platform/base/enum_names.h"

namespace velmora {

/// In the order of the shop's tabs.
VELMORA_NAMED_ENUM(PermitCategory, Feature, Driving, Loco, Payload, Location, Camera);

/// Only `purchased` is owned. `dependent` waits for another permit, and `none` is not on sale.
VELMORA_NAMED_ENUM(PermitState, dependent, unlocked, purchased, none);

VELMORA_NAMED_ENUM(FeaturePermitType, AdvancedBraking, PassengerCamera, Horn, Cablight, Headlight,
                   SignalCamera, Wiper, Speedometer, Pantograph, Reverser, DoorControl, Spotlight,
                   FoodTray, Curtains, WashroomAccess, InstrLight, EmergencyBraking, LocoOnly,
                   DoubleHeading, MultiTrip, RoundTrip);

/// Whether a `Loco` permit is for a locomotive or for a coach set.
VELMORA_NAMED_ENUM(Engine_type, engine, coach);

VELMORA_NAMED_ENUM(DrivingPermitType, Clear, overCast, Rain, Thunderstorm, Snow, Fog, Haze,
                   EarlyMorning, Morning, Noon, AfterNoon, Evening, NightDrive, StopLimit,
                   MaxDistance);

VELMORA_NAMED_ENUM(ConditionType, None, Time, Weather);

VELMORA_NAMED_ENUM(PayloadPermitType, Passenger, Cargo, WoodenLog, ShippingContainer, GasPipe,
                   SquarePipe, WoodenSheet, Cars, Coal, IronOre, Ballast, MetalBeams, WaterPipe,
                   Oil, Acid, Water, Hazardous, Fragile, Gas, CoalHopper);

VELMORA_NAMED_ENUM(CameraPermitType, BirdEye, Signal, Cabin, Driver, Front, Pantograph, EngineSide,
                   Reverse, ViewingArea, DoorPassage, Side, Wheel, Seated, Standing, Washroom,
                   CargoTop, Resto1, Resto2, Resto3, Escalator, Platform, Counter, Passenger,
                   StationStop, Dynamic, Orbit);

}  // namespace velmora
