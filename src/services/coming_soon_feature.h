#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

/// One product of the coming-soon feed.
struct ComingSoonData {
    std::string id;
    std::string name;
    std::string version;
    std::string feature;
    std::string releasingDate;
    std::string credits;
};

/// Fetches the coming-soon feed once when it starts, if its server is set, and hands this game's
/// record to the subscribers of its event. It lives with the menu scene.
class ComingSoonFeature : public Component {
public:
    static constexpr std::string_view kPath = "/ServerCom/TestApplication/GameDetailFetch.php?id=1";
    /// A feed of a few records needs far less; a larger answer is refused as it arrives.
    static constexpr std::size_t kLargestFeed = std::size_t{64} << 10;

    /// The feed's records after the last fetch, up to this game's: the rest are never read.
    std::vector<std::string> details;
    /// Which record is this game's.
    int game_id = 0;
    Event<ComingSoonData> comingSoonDataEvent;

    /// The value of the key in the record, up to the next "|"; empty when the key is missing.
    static std::string getDataValue(std::string_view data, std::string_view index);
    /// The record's fields, by their keys.
    static ComingSoonData readRecord(std::string_view data);
    /// The feed's records from the first to the one at `game_id`, or fewer when it has fewer.
    static std::vector<std::string> recordsUpTo(std::string_view feed, int game_id);

    Routine loadData();

private:
    void Start() override;
};

}  // namespace velmora
