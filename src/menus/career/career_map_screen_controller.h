#pragma once

#include <memory>
#include <vector>

#include "menus/career/career_screen_controller.h"

namespace velmora {

class DriveRoutePairCard;
class NetworkDiagram;
class ScrollView;
struct SimulationData;

/// The card of one scenario on the career map.
class CareerButton : public Component {
public:
    Ref<Button> simulationB;
    Ref<Image> trainIcon;
    Ref<Text> station;
    Ref<Text> distance;
    Ref<Text> levelNumber;
    std::shared_ptr<SimulationData> data;
};

/// What the details of the chosen scenario show.
enum class ScenarioDetail { train, origin, destination, stops, weather, time };
inline constexpr std::size_t kScenarioDetails = 6;

/// The career map: a card for each scenario, the network with the chosen scenario's stations
/// marked, and its details. Choosing a scenario writes it into the trip record, and Next goes
/// to the confirmation, or to the permit shop for what the scenario still lacks.
class CareerMapScreenController : public CareerPage {
public:
    Ref<ScrollView> scenarioParent;
    Ref<Object> emptyNote;
    Ref<NetworkDiagram> diagram;
    /// By `ScenarioDetail`.
    std::array<Ref<DriveRoutePairCard>, kScenarioDetails> details;
    std::vector<Ref<CareerButton>> simulationButtons;

    void onOpen() override;
    void onClose() override;
    /// The frame's Next, through the shell.
    void OnNextClicked();
    void ChangeScenario(int index);
    /// What stands between the player and the chosen scenario, as the Next button shows it.
    NextFace access() const { return face; }

private:
    void ArrangeScenarioButtons();
    void SetScenario(const std::shared_ptr<SimulationData>& data);
    void destroyPreviousScenarioButtons();
    /// Works out what is missing, and shows it on the Next button.
    void checkContent(const SimulationData& data);

    int _permitId = 0;
    int perviousScenarioSelection = -1;
    NextFace face = NextFace::next;
};

}  // namespace velmora
