/*
 * Looks up what is on screen by name or text, and works it by putting mouse and key events into
 * the input feed. Each gesture ends in `settle`, which runs frames until the feed has nothing
 * pending, so a lookup made afterwards sees a screen that has had the events.
 */
#include "support/hand.h"

#include <ranges>
#include <stdexcept>

#include "platform/input/input_feed.h"
#include "platform/ui/queries.h"
#include "platform/ui/text.h"

namespace velmora::test {
namespace {

namespace feed = input::feed;

bool answersTo(const Object& object, std::string_view name) {
    const Ref<Text> text = object.component<Text>();
    return object.name == name || (text && text->text == name);
}

// The whole path is tried first, so a text that itself contains a slash can match. Otherwise the
// last step must fit this object and the rest some ancestor: for "Card/Caption", the parents of
// the caption are climbed until one answers to "Card".
bool matches(const Object& object, std::string_view path) {
    if (answersTo(object, path)) return true;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !answersTo(object, path.substr(slash + 1))) return false;
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        if (matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

Ref<Object> findShown(std::string_view path) {
    const std::vector<Ref<Object>> shown = ui::shownObjects();
    // The list is in drawing order, so searching from its end finds the match that was drawn last.
    const auto found = std::find_if(shown.rbegin(), shown.rend(),
                                    [&](Ref<Object> object) { return matches(*object, path); });
    return found == shown.rend() ? nullptr : *found;
}

std::string shownText(std::string_view path) {
    const Ref<Object> object = findShown(path);
    return object ? object->componentInTree<Text>()->text : "";
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const Ref<Object>& object : ui::shownObjects()) {
        if (const Ref<Text> text = object->component<Text>()) texts.push_back(text->text);
    }
    return texts;
}

void Hand::click(std::string_view path) {
    const Ref<Object> target = findShown(path);
    if (!target) throw std::runtime_error("Nothing to click is shown as " + std::string(path));
    clickAt(ui::screenRect(*target).centre());
}

void Hand::clickAt(Vec2 point) {
    feed::mouseMove(point);
    feed::mouseDown();
    feed::mouseUp();
    settle();
}

void Hand::drag(Vec2 from, Vec2 to) {
    constexpr int kMovingFrames = 8;
    constexpr int kRestingFrames = 12;
    feed::mouseMove(from);
    feed::mouseDown();
    for (int frame = 0; frame <= kMovingFrames + kRestingFrames; ++frame) {
        // The share reaches 1 at frame 8, and the button stays down for the 12 frames after it.
        feed::mouseMove(lerp(from, to, static_cast<float>(frame) / kMovingFrames));
        engine.runFrame();
    }
    feed::mouseUp();
    settle();
}

void Hand::turnWheel(Vec2 point, float notches) {
    feed::mouseMove(point);
    feed::wheel(notches);
    settle();
}

void Hand::pressEscape() {
    feed::keyDown(input::Key::Escape);
    feed::keyUp(input::Key::Escape);
    settle();
}

void Hand::settle() {
    while (feed::pending()) engine.runFrame();
    // This frame runs even when nothing was pending.
    engine.runFrame();
}

}  // namespace velmora::test
