#include "driving/input_controller.h"
#include "progression/agendas/task_controller.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

/// In the top row, after the pause button and the clock.
constexpr float kLeft = 342;
constexpr float kTop = 24;
/// The list opens under the display's row of cards, which it must not hide.
constexpr float kListTop = 152;
constexpr float kListWidth = 640;

}  // namespace

void TaskController::layOut() {
    const Node screen = canvas(object(), kControlsLayer);
    container = screen;
    container->setEnabled(false);

    const Node button = cardButton(screen, "TaskButton").size(kTouchSize * 2, kTouchSize);
    TaskButton = button.align(Align::Start, Align::Start).margin(kLeft, kTop, 0, 0).hidden();
    const Node face = row(button, "Face", 8).centred();
    icon(face, "checklist", 44).color(kNavy);
    agendaCount = text(face, "OpenAgendas", Role::Heading, "0");

    const Node list = card(screen, "Agendas").width(kListWidth).asColumn(10).padding(kGap);
    taskMenu = list.align(Align::Start, Align::Start).margin(kLeft, kListTop, 0, 0);
    label(list, "OBJECTIVES", Role::Caption).height(36).margin(8, 0);
    agendaLayout = column(list, "AgendaList", 10);
}

}  // namespace velmora
