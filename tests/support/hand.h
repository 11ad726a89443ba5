#pragma once

#include <string>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace velmora::test {

/// The last shown object that `path` names, or absent. Each step of "Card/Caption" is an object's
/// name or the text that it shows, and may lie at any depth below the step before.
Ref<Object> findShown(std::string_view path);
/// What the text at `path` says; empty when it is not shown.
std::string shownText(std::string_view path);
/// Every text in view, in the order of drawing.
std::vector<std::string> shownTexts();

/// Works the screen through the ordinary input path, running the frames that this takes.
class Hand {
public:
    explicit Hand(Engine& running) : engine(running) {}

    /// Clicks the middle of what `findShown` finds; throws when that is not shown.
    void click(std::string_view path);
    void clickAt(Vec2 point);
    /// Comes to rest before it lets go.
    void drag(Vec2 from, Vec2 to);
    void turnWheel(Vec2 point, float notches);
    void pressEscape();

private:
    void settle();

    Engine& engine;
};

}  // namespace velmora::test
