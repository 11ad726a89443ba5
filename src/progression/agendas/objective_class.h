#pragma once

#include "progression/agendas/agenda.h"
#include "platform/scene/component.h"

namespace velmora {

class Image;
class Text;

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
