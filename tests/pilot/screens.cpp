/*
 * Reads the screen for the pilot: it names what is in view, finds the way back to the main menu
 * and audits texts and controls. The way back keeps no plan; reachMainMenu looks at the scene
 * afresh each round and lets stepBack act on it, so it can start from different scenes. TextAudit
 * loads the languages' keys once, gathers faults over many calls of check, and prints them in
 * report.
 */
#include "pilot/screens.h"

#include <fmt/format.h>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localized_text.h"
#include "menus/frame/ui_manager.h"
#include "platform/assets/field_reader.h"
#include "platform/base/log.h"
#include "platform/graphics/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/queries.h"
#include "platform/ui/text.h"

namespace velmora::pilot {
namespace {

// The position is the scene number, so the order has to follow the scene indices.
constexpr std::array kSceneNames{"boot", "menu", "drive", "debriefing"};
/// The parts of a screen that name it, by the ends of their objects' names.
constexpr std::array kNamedParts{"Dialog", "Page", "Step", "Picker", "Alert"};
constexpr float kStepPause = 0.25f;
constexpr std::array kCrosses{"CancelButton", "Close"};

bool endsWith(std::string_view name, std::string_view end) {
    // The length test must come first: for a name of 3 letters and an end of 6 the subtraction
    // would wrap round, and substr would throw.
    return name.size() >= end.size() && name.substr(name.size() - end.size()) == end;
}

/// The canvas that covers the window, of which the object's widget is a part.
Ref<Object> outerCanvas(Object& object) {
    Ref<Object> outer;
    for (Ref<Object> above = &object; above; above = above->parent()) {
        // Going on to the top lets an outer canvas replace a nested one. The result is null when
        // neither the object nor a parent has a canvas.
        if (above->component<Canvas>()) outer = above;
    }
    return outer;
}

std::set<std::string, std::less<>> readKeys(const std::filesystem::path& file) {
    std::set<std::string, std::less<>> keys;
    FieldReader::parse(asText(files::read(file, files::kLargestSave)), {.file = file},
                       [&](const FieldReader& top) {
                           const FieldReader items = *top.member("items");
                           for (std::size_t i = 0; i < items.size(); ++i) {
                               keys.insert(items.element(i).member("key")->text());
                           }
                       });
    return keys;
}

bool inMenu() {
    // The tests run from left to right, so menuFrame() is asked only in the menu scene and once
    // ui_manager exists.
    return scenes::current() == kMenuScene && MenuController::ui_manager &&
           menuFrame().currentScreen;
}

bool loading() {
    return MainController::dynamicLoad && MainController::dynamicLoad->isShowing();
}

/// One step towards the main menu.
void stepBack(Player& player) {
    // Most branches end after one press, so that the caller looks at the screen again before the
    // next. An alert comes before the crosses and the scene's own buttons.
    if (Player::sees("AlertButton")) return player.press("AlertButton");
    // Panels over a scene close by their cross.
    for (const char* cross : kCrosses) {
        if (Player::sees(cross)) return player.press(cross);
    }
    switch (scenes::current()) {
        case kBootScene:
            if (Player::sees("ConfirmLanguage")) {
                // Without the list there is only the button to press. With it, the first language
                // is chosen before confirming, whatever the options say.
                if (!Player::sees("Languages")) return player.press("ConfirmLanguage");
                player.press(test::findShown("Languages")->child(0));
                return player.press("ConfirmLanguage");
            }
            break;
        case kDriveScene:
            dismissHints(player);
            // Leaving a drive takes two calls: the first opens the pause dialog, and the next
            // finds it and presses its exit. Testing for the dialog first keeps the second call
            // from pressing pause again.
            if (Player::sees("PauseDialog")) return player.press("ExitButton");
            if (Player::sees("PauseButton")) return player.press("PauseButton");
            break;
        case kDebriefingScene:
            if (Player::sees("MainMenu")) return player.press("MainMenu");
            if (Player::sees("Next")) return player.press("Next");
            break;
        case kMenuScene:
            // On the main menu the dialog would quit the game; elsewhere it leaves for the menu.
            if (Player::sees("ExitDialog")) {
                const bool at_main = menuFrame()._currentScreenNames == ScreenNames::mainmenu;
                return player.press(at_main ? "ExitDialog/No" : "ExitDialog/Yes");
            }
            return player.hand.pressEscape();
        default: break;
    }
    // Reached when the scene offered nothing to press, or is none of those above.
    player.wait(kStepPause);
}

}  // namespace

std::string screenName() {
    const int scene = scenes::current();
    // A number outside the table, such as 7, gives "scene7" instead of an exception from at().
    std::string name = scene >= 0 && scene < static_cast<int>(kSceneNames.size())
                           ? kSceneNames.at(static_cast<std::size_t>(scene))
                           : fmt::format("scene{}", scene);
    // The parts are left out while loading, so a drive gives just "drive/loading". Otherwise
    // canvases A and B in a drive give "drive/A+B", in sorted order because the parts come from a
    // set.
    if (loading()) return name + "/loading";
    if (inMenu()) name += fmt::format("/{}", nameOf(menuFrame()._currentScreenNames));
    return fmt::format("{}/{}", name, fmt::join(screenParts(), "+"));
}

std::set<std::string> screenParts() {
    std::set<std::string> parts;
    for (const Ref<Object>& shown : ui::shownObjects()) {
        // A canvas may be added many times, once for each object on it; the set keeps one.
        if (const Ref<Object> canvas = outerCanvas(*shown)) parts.insert(canvas->name);
        for (const char* end : kNamedParts) {
            if (endsWith(shown->name, end)) parts.insert(shown->name);
        }
    }
    return parts;
}

bool atMainMenu() {
    // The dialog and the alert are tested apart, as they can lie over the main menu while it is
    // still the current screen.
    return inMenu() && !loading() && menuFrame()._currentScreenNames == ScreenNames::mainmenu &&
           !Player::sees("ExitDialog") && !Player::sees("AlertButton") && Player::sees("Drive");
}

bool reachMainMenu(Player& player, float limit) {
    const float end = timing::realNow() + limit;
    while (!atMainMenu()) {
        // The time is tested between steps, so a step under way is not cut short and may overrun
        // the limit.
        if (application::quitRequested() || timing::realNow() > end) return false;
        // Nothing is pressed while the loading screen shows.
        if (loading()) {
            player.wait(kStepPause);
            continue;
        }
        try {
            stepBack(player);
        } catch (const std::exception& failure) {
            // Something moved under the hand; look again.
            log::info("on the way back: {}", failure.what());
        }
        player.wait(kStepPause);
    }
    return true;
}

void dismissHints(Player& player) {
    // The bound keeps a hint that does not go away from holding the caller for ever. After 20
    // presses something may still be in view.
    for (int hint = 0; hint < 20; ++hint) {
        if (Player::sees("AlertButton")) {
            player.press("AlertButton");
        } else if (Player::sees("ZRL_HintPress")) {
            player.hand.clickAt(ui::screenRect(*test::findShown("ZRL_HintPress")).centre());
        } else {
            return;
        }
        player.wait(kStepPause);
    }
}

std::vector<Ref<Object>> reachableControls() {
    std::vector<Ref<Object>> reachable;
    for (const Ref<Object>& shown : ui::shownObjects()) {
        const Ref<Control> control = shown->component<Control>();
        if (!control || !control->interactable) continue;
        // A control counts only if the topmost one at its centre is itself, which drops those
        // covered there by another. The order of shownObjects is kept.
        if (ui::controlAt(ui::screenRect(*shown).centre()) == control) reachable.push_back(shown);
    }
    return reachable;
}

TextAudit::TextAudit() {
    for (const std::string_view file : LocalizationManager::languageName) {
        // The files are read in the order of languageName, which makes the position in `keys` the
        // language number that check() looks up.
        keys.push_back(readKeys(folders::builtIn() / file));
        any_keys.insert(keys.back().begin(), keys.back().end());
    }
}

void TextAudit::check(const std::string& where) {
    // at() throws for a language number without a key set, rather than reading past the end.
    const auto& known = keys.at(static_cast<std::size_t>(MainController::optionData.language));
    for (const Ref<Text>& text : ui::clippedTexts()) {
        // The object's name and the text together identify the fault, and try_emplace keeps the
        // first place when it is met again.
        clipped_texts.try_emplace(fmt::format("{} \"{}\"", text->object().name, text->text), where);
    }
    for (const Ref<Object>& shown : ui::shownObjects()) {
        const Ref<Text> text = shown->component<Text>();
        if (!text || text->text.empty()) continue;
        const Ref<LocalizedText> bound = shown->component<LocalizedText>();
        const std::string key = bound ? bound->key : text->text;
        // A bound text lacks its key when the current language does not have it. An unbound text
        // is taken as a possible key itself: it is a fault if another language has it and this one
        // does not, or if it starts with ZRL_, even when known. A plain "12:30" that no language
        // lists passes.
        const bool lacking =
            bound ? !known.contains(key)
                  : (any_keys.contains(key) && !known.contains(key)) || key.starts_with("ZRL_");
        if (lacking) missing_keys.try_emplace(key, where);
    }
    checkOverlaps(where);
}

/// Panels on a canvas with a veil over the window are meant to cover what lies below.
void TextAudit::checkOverlaps(const std::string& where) {
    // Share of the window's area from which an object counts as a veil. In a window of 1000 by 500
    // that is 450,000, so an object of 1000 by 460 veils its whole canvas.
    constexpr float kVeilShare = 0.9f;
    const Vec2 window = screen::size();
    struct Placed {
        Ref<Object> object;
        Ref<Object> canvas;
        Rect area;
    };
    std::vector<Placed> controls;
    std::set<const Object*> veiled;
    for (const Ref<Object>& shown : ui::shownObjects()) {
        const Ref<Object> canvas = outerCanvas(*shown);
        const Rect area = ui::screenRect(*shown);
        if (area.width() * area.height() >= kVeilShare * window.x * window.y)
            veiled.insert(canvas.get());
        // The area is shrunk a little so that controls which merely touch at their edges do not
        // count as overlapping.
        if (shown->component<Control>()) controls.push_back({shown, canvas, area.grown(-1)});
    }
    // Pairs are compared only after all objects have been seen, since a veil may come later in the
    // list than the controls it excuses. Keeping `other` below `one` takes each pair once and none
    // with itself.
    for (std::size_t one = 0; one < controls.size(); ++one) {
        for (std::size_t other = 0; other < one; ++other) {
            const Placed& above = controls[one];
            const Placed& below = controls[other];
            // Overlaps within one canvas are ignored, and a veil on either canvas excuses the
            // pair.
            if (above.canvas == below.canvas || veiled.contains(above.canvas.get()) ||
                veiled.contains(below.canvas.get()) || above.area.intersection(below.area).empty())
                continue;
            overlapping.try_emplace(
                fmt::format("{}/{} over {}/{}", above.canvas->name, above.object->name,
                            below.canvas->name, below.object->name),
                where);
        }
    }
}

void TextAudit::report() const {
    // Each map is walked by its key, so the lines are sorted by fault and not by the place where
    // it was seen.
    for (const auto& [pair, where] : overlapping) {
        std::cerr << fmt::format("overlap in {}: {}\n", where, pair);
    }
    for (const auto& [text, where] : clipped_texts) {
        std::cerr << fmt::format("clipped in {}: {}\n", where, text);
    }
    for (const auto& [key, where] : missing_keys) {
        std::cerr << fmt::format("missing key in {}: {}\n", where, key);
    }
}

}  // namespace velmora::pilot
