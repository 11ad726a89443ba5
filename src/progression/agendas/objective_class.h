#pragma once

#include "platform/scene/component.h"
#include "progression/agendas/agenda.h"

namespace velmora {

class Image;
class Text;

/// An agenda's target as its phrase shows it: a plain number without trailing zeros.
std::string targetText(float target);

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
