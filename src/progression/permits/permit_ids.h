#pragma once

#include <stdexcept>

#include "progression/permits/permit_types.h"

// The ids of the permits that code and content both refer to. Save files hold them.
namespace velmora {

/// Throws for a feature that the game does not have.
constexpr int permitIdOf(FeaturePermitType feature) {
    using enum FeaturePermitType;
    switch (feature) {
        case Horn: return 201;
        case Cablight: return 202;
        case Headlight: return 203;
        case Wiper: return 204;
        case Pantograph: return 205;
        case DoorControl: return 206;
        case InstrLight: return 207;
        case EmergencyBraking: return 208;
        case LocoOnly: return 210;
        case DoubleHeading: return 211;
        case RoundTrip: return 212;
        case MultiTrip: return 213;
        default: throw std::invalid_argument("that feature has no permit");
    }
}

constexpr int permitIdOf(CameraPermitType view) {
    constexpr int kFirstCameraPermit = 600;
    return kFirstCameraPermit + static_cast<int>(view);
}

}  // namespace velmora
