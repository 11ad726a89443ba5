#pragma once

#include <vector>

#include "driving/drive_panel.h"
#include "progression/agendas/agenda.h"

namespace velmora {

class Button;
class Canvas;
class ObjectiveClass;
class Text;

/// The agenda panel of a career trip: a button with the number of agendas still open, and the
/// list of them that it opens. Driving components report their progress here. It lives in the
/// hub, and is shown only once it is initialised, in career trips.
class TaskController : public DrivePanel {
public:
    Ref<Canvas> container;
    Ref<Button> TaskButton;
    Ref<Text> agendaCount;
    Ref<Object> agendaLayout;
    Ref<Object> taskMenu;
    /// In the order of the trip's agendas.
    std::vector<Ref<ObjectiveClass>> agendaCard;

    void layOut();
    void initialize();
    /// Marks the trip's agendas of that type that `value` reaches, each once. Outside career
    /// trips nothing is judged.
    void CompletedTask(AgendaType type, int value);
    void ToggleTaskMenu();

private:
    void refreshVisibility() override;
    void DestoryCard();
    void ChangeTaskCategory();
    /// Ticks the card of one agenda and counts it for the trip's rewards.
    void ChangeCardState(std::size_t index);
    void showCount();
};

}  // namespace velmora
