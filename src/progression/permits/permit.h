#pragma once

#include <vector>

#include "platform/base/fields.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"
#include "progression/permits/permit_types.h"

namespace velmora {

/// One thing that the player can unlock, named after its object. It lives with the
/// `PermitController`, through which its state changes.
class Permit : public Component {
public:
    int permitId = 0;
    /// 0: owned from the start.
    int minimumDriverLevel = 0;
    PermitCategory permitCategory = PermitCategory::Feature;
    /// The factor of its price in coins.
    int baseCreditValue = 0;
    /// Its price. A permit that costs none is bought with coins, or comes free with its level.
    int gems = 0;
    Sprite icon;
    /// These must be owned first.
    std::vector<Ref<Permit>> dependency;
    /// The content packages that it needs.
    std::vector<int> assetBundleId;
    PermitState state = PermitState::unlocked;
    VELMORA_FIELDS(Permit, permitId, minimumDriverLevel, permitCategory, baseCreditValue, gems,
                   icon, dependency, assetBundleId, state);

    /// How much the career has used it lately, up to `novaltyLimit`.
    int novelty = 0;
    static constexpr int novaltyLimit = 10;

    bool owned() const { return state == PermitState::purchased; }
    /// It has content, and that can be used without a download.
    bool getAssetsBundleAvailablility() const;
    /// It has content, and all of that is built in.
    bool getBundleAvailablility() const;

    /// Its name in the player's language.
    std::string title() const;
    /// The rendered picture of its locomotive, coaches, payload or station, else its icon.
    Sprite picture() const;
};

class LocationPermit : public Permit {
public:
    /// The station that it opens.
    int cityId = 0;
    VELMORA_MORE_FIELDS(LocationPermit, Permit, cityId);
};

/// For a locomotive or a coach set.
class LocoPermit : public Permit {
public:
    Engine_type enginetype = Engine_type::engine;
    int weight = 0;  ///< tonnes, of one vehicle
    VELMORA_MORE_FIELDS(LocoPermit, Permit, enginetype, weight);
};

/// For a weather, a band of the day or a number of stops.
class DrivingPermit : public Permit {
public:
    DrivingPermitType type = DrivingPermitType::Clear;
    ConditionType condition = ConditionType::None;
    /// Of a band, the hours that it starts after and ends with. Of a stop limit, the number of
    /// owned stations above which it is suggested, and the stops that it allows on the way.
    float previousRange = 0;
    float range = 0;
    VELMORA_MORE_FIELDS(DrivingPermit, Permit, type, condition, previousRange, range);
};

/// For a cab control or an option of the trip.
class FeaturePermit : public Permit {
public:
    FeaturePermitType type = FeaturePermitType::Horn;
    VELMORA_MORE_FIELDS(FeaturePermit, Permit, type);
};

class CameraPermit : public Permit {
public:
    CameraPermitType type = CameraPermitType::BirdEye;
    /// For the camera buttons of the drive.
    Sprite HUDIcon;
    VELMORA_MORE_FIELDS(CameraPermit, Permit, type, HUDIcon);
};

class PayloadPermit : public Permit {
public:
    PayloadPermitType type = PayloadPermitType::Passenger;
    VELMORA_MORE_FIELDS(PayloadPermit, Permit, type);
};

}  // namespace velmora
