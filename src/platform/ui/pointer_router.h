#pragma once

#include <map>

#include "platform/base/ref.h"
#include "platform/input/input.h"

namespace velmora {

class Control;
class ScrollView;

/// Follows each finger from the control or list that it went down on. Lives for the run.
class PointerRouter {
public:
    void dispatch();

private:
    struct Grip {
        Ref<Control> control;
        Ref<ScrollView> list;
        Vec2 start{};
        bool scrolling = false;
    };

    void press(const input::Touch& touch);
    static void hold(Grip& grip, const input::Touch& touch);
    static void lift(Grip& grip, const input::Touch& touch);
    static void release(Grip& grip, bool clicked);
    static void turnWheel();

    std::map<int, Grip> grips;
};

}  // namespace velmora
