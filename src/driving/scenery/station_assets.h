#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

/// One piece of scenery: a template for each detail level, lowest first. The levels add up, and
/// one may be absent.
struct TrackSetDetail {
    std::vector<Ref<Object>> details;

    VELMORA_FIELDS(TrackSetDetail, details);
};

/// The pieces of one block of scenery.
class AssetDetail : public Component {
public:
    std::vector<TrackSetDetail> assets;

    VELMORA_FIELDS(AssetDetail, assets);
};

/// A block of scenery and the station that it is streamed with.
struct StationDetails {
    /// Carries an `AssetDetail`.
    Ref<Object> stationAssetss;
    int stationId = 0;

    VELMORA_FIELDS(StationDetails, stationAssetss, stationId);
};

/// The top of a route's template, which is only ever copied piece by piece.
class StationAssets : public Component {
public:
    /// The track network and whatever else stands for the whole drive.
    Ref<Object> common;
    std::vector<StationDetails> _stationDetails;

    VELMORA_FIELDS(StationAssets, common, _stationDetails);
};

}  // namespace velmora
