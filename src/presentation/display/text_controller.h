#pragma once

#include <array>
#include <optional>
#include <string>

#include "driving/drive_panel.h"
#include "network/network_types.h"

namespace velmora {

class Button;
class Canvas;
class Image;
class Text;

enum class TextTypes {
    speedLimit,
    trainSpeed,
    upcomingStation,
    upcomingSignal,
    upcomingSwitch,
    upcomingLimit,
    upcomingLimitValue,
    time,
};

/// One row of the head-up display. Only `container` and `value` are in every row.
struct TextData {
    Ref<Object> container;
    Ref<Text> label;
    Ref<Text> value;
    /// Of the clock, the blinking separator.
    Ref<Text> unit;
    /// Says what the row means while its button is held.
    Ref<Object> titleCard;
    Ref<Button> button;
};

/// The head-up display: speed, limits, and what lies ahead. It lives in the hub. All but its clock
/// is hidden during a stop.
class TextController : public DrivePanel {
public:
    /// From km/h to the unit that the player has chosen.
    static float speedFactor();

    void layOut();
    void Initialize();

    TextData& row(TextTypes type) { return text.at(static_cast<std::size_t>(type)); }
    bool shows(TextTypes type);
    /// Does nothing at high difficulty, where the driver has to watch the line.
    void SetContainerStatus(TextTypes type, bool shown);
    void showValue(TextTypes type, int value);

    void showSpeed(float kmh);
    void OverSpeedingRed(bool setred);
    /// `limit` is in the display's unit, and nothing while it is still far.
    void showNextLimit(float distance, std::optional<int> limit);
    void SpeedLimitLabelFlash();
    void refreshSignalLights(SignalState aspect);

    /// Without a distance while the path does not reach the station yet.
    void showStation(const std::string& station, std::optional<int> distance);
    /// The row flashes, and the station's name blinks until `endApproach`.
    void announceApproach();
    void endApproach();
    /// Green inside the stopping range.
    void DistToStationGreen(bool setgreen);

private:
    void refreshVisibility() override;
    Routine StationNameIndication();

    Ref<Canvas> container;
    Ref<Canvas> clock;
    std::array<TextData, 8> text;
    Ref<Image> SignalLight;
    /// Behind the station's name.
    Ref<Image> stationPlate;
    /// Red round the next limit, grey while the limit is still too far off to read.
    Ref<Image> nextLimitRim;
    RoutineHandle stationNameBlink;
    RoutineHandle limit_flash;
};

}  // namespace velmora
