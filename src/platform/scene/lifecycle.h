#pragma once

#include <functional>

#include "platform/base/ref.h"

namespace velmora {

class Component;
class Object;

/// Owns all objects and calls their components back, from `Awake` to `OnDestroy`. For the engine's
/// own use: the game goes through `Object` and `Component`.
class Lifecycle {
public:
    static Object& sceneRoot();
    /// Holds what outlives a scene.
    static Object& keptRoot();
    /// Holds the templates. It is inactive, so nothing below it ever wakes.
    static Object& dormantRoot();

    /// Makes the calls that a change of the component's or its object's activity calls for.
    static void refresh(Component& component);
    static void assemble(const std::function<void()>& build);

    static void startNewComponents();
    static void update();
    static void lateUpdate();
    static void resumeLateUpdates(Component& component);

    static void destroyLater(Ref<Object> object, float delay);
    static void destroyLater(Ref<Component> component);
    static void destroyDue();
    /// Only between callbacks, or for an object that never woke.
    static void destroyNow(Object& object);
    static void destroyChildren(Object& root);

private:
    static Object& makeRoot(bool active);
    static void call(Component& component, void (Component::*callback)(), const char* phase);
    static void retire(Component& component);
};

}  // namespace velmora
