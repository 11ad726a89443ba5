#pragma once

#include "platform/scene/component.h"
#include "platform/scene/roster.h"

namespace velmora {

/// The base of a component `T` that is on `Roster<T>` while it is active.
template <class T>
class Rostered : public Component {
protected:
    void OnEnable() override { Roster<T>::join(static_cast<T&>(*this)); }
    void OnDisable() override { Roster<T>::leave(static_cast<T&>(*this)); }
};

}  // namespace velmora
