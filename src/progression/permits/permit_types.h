#pragma once

#include <array>
#include <string_view>

namespace velmora {

/// In the order of the shop's tabs.
enum class PermitCategory { Feature, Driving, Loco, Payload, Location, Camera };

/// Only `purchased` is owned. `dependent` waits for another permit, and `none` is not on sale.
enum class PermitState { dependent, unlocked, purchased, none };

enum class FeaturePermitType {
    AdvancedBraking,
    PassengerCamera,
    Horn,
    Cablight,
    Headlight,
    SignalCamera,
    Wiper,
    Speedometer,
    Pantograph,
    Reverser,
    DoorControl,
    Spotlight,
    FoodTray,
    Curtains,
    WashroomAccess,
    InstrLight,
    EmergencyBraking,
    LocoOnly,
    DoubleHeading,
    MultiTrip,
    RoundTrip,
};

/// Whether a `Loco` permit is for a locomotive or for a coach set.
enum class Engine_type { engine, coach };

enum class DrivingPermitType {
    Clear,
    overCast,
    Rain,
    Thunderstorm,
    Snow,
    Fog,
    Haze,
    EarlyMorning,
    Morning,
    Noon,
    AfterNoon,
    Evening,
    NightDrive,
    StopLimit,
    MaxDistance,
};

enum class ConditionType { None, Time, Weather };

enum class PayloadPermitType {
    Passenger,
    Cargo,
    WoodenLog,
    ShippingContainer,
    GasPipe,
    SquarePipe,
    WoodenSheet,
    Cars,
    Coal,
    IronOre,
    Ballast,
    MetalBeams,
    WaterPipe,
    Oil,
    Acid,
    Water,
    Hazardous,
    Fragile,
    Gas,
    CoalHopper,
};

enum class CameraPermitType {
    BirdEye,
    Signal,
    Cabin,
    Driver,
    Front,
    Pantograph,
    EngineSide,
    Reverse,
    ViewingArea,
    DoorPassage,
    Side,
    Wheel,
    Seated,
    Standing,
    Washroom,
    CargoTop,
    Resto1,
    Resto2,
    Resto3,
    Escalator,
    Platform,
    Counter,
    Passenger,
    StationStop,
    Dynamic,
    Orbit,
};

}  // namespace velmora
