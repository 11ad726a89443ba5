#pragma once

#include "platform/scene/component.h"
#include "progression/agendas/agenda.h"

namespace velmora {

class Image;
class Text;

/// An agenda's target as its phrase shows it: a plain number without trailing zeros.
std::string targetText(float target);
/// What stands for the phrase's "#": a speed in the player's unit with that unit, below which
/// the train stays within the km/h target; any other target as `targetText` gives it.
std::string shownTarget(const Agenda& agenda);

/// The card of one agenda, wherever agendas are listed.
class ObjectiveClass : public Component {
public:
    /// The tick.
    Ref<Object> status;
    Ref<Image> icon;
    Ref<Text> objectiveName;
    Ref<Text> objectiveDescription;

    /// Ticked when the agenda is complete.
    void show(const Agenda& agenda);
};

}  // namespace velmora
