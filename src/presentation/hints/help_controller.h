#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Canvas;
class Image;
class Text;

enum class HelpType {
    Accelerator,
    Braking,
    Door,
    Singal,
    NextStation,
    Time,
    Switch,
    Speed,
    SpeedLimit,
    NextSpeedLimit,
    Camera,
    Objective,
    Reverse,
    StationStop,
};

/// `Constant` closes after a second of slowed time, `Event` at a press.
enum class HelpDisplayDuration { Constant, Event };

struct HelpData {
    /// The stem of its two localisation keys.
    const char* name;
    const char* icon;
    /// The name of the widget in the spotlight.
    const char* position;
    /// The number of completed trips at which it shows.
    int level;
    HelpDisplayDuration duration;
    float timeScale;
};

/// Teaches the controls: each hint spotlights one of them, once in an installation, while the game
/// runs slow. It lives in the hub.
class HelpController : public Component {
public:
    static constexpr std::size_t kHintCount = 14;
    /// By `HelpType`.
    static const std::array<HelpData, kHintCount> help;

    void layOut();
    void Initialize();
    /// Shows the hint if it is due and no other is showing. One that is asked for behind the
    /// loading panel, or while its control is out of sight, waits for its turn.
    void CryForHelp(HelpType type);
    bool showing() const { return focus.running(); }

private:
    void Update() override;
    void OnDestroy() override { close(); }
    bool isDue(HelpType type) const;
    bool tryToShow(HelpType type);
    Routine HelpFocus(HelpData hint, Ref<Object> target);
    void placeCard(const Object& target);
    void close();

    std::array<bool, kHintCount> HelpCalled{};
    std::vector<HelpType> postponed;
    RoutineHandle focus;
    /// A pause came during the hint that shows, which then keeps normal speed.
    bool interrupted = false;
    std::uint64_t resumed_frame = 0;

    Ref<Canvas> container;
    Ref<Object> MaskImage;
    Ref<Object> textContent;
    Ref<Image> logo;
    Ref<Text> header;
    Ref<Text> description;
    Ref<Object> pressNote;
};

}  // namespace velmora
