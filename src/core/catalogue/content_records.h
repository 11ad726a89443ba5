#pragma once

#include <string>
#include <vector>

#include "core/trip/trip_types.h"
#include "platform/base/fields.h"
#include "platform/scene/component.h"
#include "progression/permits/permit_types.h"

// What the catalogue says about each kind of content. A record sits on the same object as its
// package's `AssetBundleClass`, and lives with the catalogue.
namespace velmora {

VELMORA_NAMED_ENUM(EngineType, None, electric, diesel);

/// A locomotive.
class EngineClass : public Component {
public:
    JobType jobType = JobType::Passenger;
    EngineType engineType = EngineType::None;
    std::string speedValue;
    std::string nameValue;
    int maxspeed = 0;  ///< km/h
    /// The permit of a coach set that belongs to it, or -1.
    int coach_Permit = -1;
    std::vector<PayloadPermitType> payloadPermitType;
    bool pantoAvailable = true;
    VELMORA_FIELDS(EngineClass, jobType, engineType, speedValue, nameValue, maxspeed, coach_Permit,
                   payloadPermitType, pantoAvailable);
};

/// A set of coaches or wagons.
class CoachClass : public Component {
public:
    CoachType coachType = CoachType::Passenger;
    std::string nameValue;
    /// The share of a career trip's stops that such a train may run through.
    int percentage = 0;
    VELMORA_FIELDS(CoachClass, coachType, nameValue, percentage);
};

/// A weather or a time of day.
class ConditionClass : public Component {
public:
    ConditionType conditionsType = ConditionType::None;
    DrivingPermitType conditions = DrivingPermitType::Clear;
    /// Of a weather: its `Weather` value.
    int conditionId = 0;
    /// Of a time of day: the hours between which a career trip starts.
    float _startingRange = 0;
    float _endRange = 0;
    VELMORA_FIELDS(ConditionClass, conditionsType, conditions, conditionId, _startingRange,
                   _endRange);
};

class PayLoadClass : public Component {
public:
    PayloadPermitType payloadpermitId = PayloadPermitType::Passenger;
    VELMORA_FIELDS(PayLoadClass, payloadpermitId);
};

/// A route; `name()` is its display name.
class RouteClass : public Component {};

// The holders, one on the top object of each kind. That of the routes is `Routeinfo`.

class EngineInfo : public Component {
public:
    std::vector<Ref<EngineClass>> engineClass;
    VELMORA_FIELDS(EngineInfo, engineClass);
};

class ConditionInfo : public Component {
public:
    std::vector<Ref<ConditionClass>> conditionClass;
    VELMORA_FIELDS(ConditionInfo, conditionClass);
};

class PayLoadInfo : public Component {
public:
    std::vector<Ref<PayLoadClass>> payLoadClass;
    VELMORA_FIELDS(PayLoadInfo, payLoadClass);
};

class CoachInfo : public Component {
public:
    std::vector<Ref<CoachClass>> coachClass;
    VELMORA_FIELDS(CoachInfo, coachClass);
};

}  // namespace velmora
