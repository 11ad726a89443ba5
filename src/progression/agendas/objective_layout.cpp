/*
 * Lays out one agenda card as a row of icon, words and tick, and links the parts to the
 * `ObjectiveClass` that fills them in `show`.
 */
#include "progression/agendas/objective_layout.h"

#include "theme/theme.h"

namespace velmora {

using namespace theme;

ObjectiveClass& buildObjectiveCard(Node list) {
    const Node sheet = box(list, "Objective", kPaper, 14).asRow(kGap).padding(20, 14);
    auto& objective = sheet.add<ObjectiveClass>();
    objective.icon = icon(sheet, {}, 48).color(kNavy);
    const Node words = column(sheet, "Words", 2).flex();
    objective.objectiveName = text(words, "Title", Role::Action).fontSize(26);
    objective.objectiveDescription = text(words, "Phrase", Role::Note);
    // The tick sits in a group of fixed width, so hiding it does not shift the words.
    objective.status =
        icon(group(sheet, "Status").width(44), "check_circle").color(kGreen).named("Tick");
    return objective;
}

}  // namespace velmora
