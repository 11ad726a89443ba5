/*
 * Builds the settings screen as a row of tabs above one column for each page.
 * `buildSettingsScreen` walks through `kPages`, makes a tab and a hidden column for each entry,
 * and lets the entry's builder add the controller and its controls. The builders pass the controls
 * to the controllers as references and attach no listeners; the controllers do that themselves.
 * Where controls go into a vector, their position is the value that gets stored, so the order of
 * creation matters.
 */
#include "menus/settings/settings_layout.h"

#include "menus/frame/frame_layout.h"
#include "menus/settings/language_layout.h"
#include "menus/settings/options_game_play_screen_controller.h"
#include "menus/settings/options_graphic_screen_controller.h"
#include "menus/settings/options_language_screen_controller.h"
#include "menus/settings/options_store_screen_controller.h"

namespace velmora {

using namespace theme;

namespace {

/// A card with a setting's name and what it does; its control goes on the right.
Node settingRow(Node page, std::string key, std::string note_key, Sprite symbol) {
    // `key` names the card here and is moved into the heading below, so it must not be used after
    // that.
    const Node sheet = card(page, key).height(160).asRow(kGap).padding(40, 8);
    icon(sheet, std::move(symbol), 64).color(kNavy).margin(0, 0, kGap, 0);
    // The words take up the free width, which pushes a control added to the returned card to the
    // right edge.
    const Node words = column(sheet, "Words", 4).flex().justify(Align::Centre);
    label(words, std::move(key), Role::Heading).fontSize(34);
    label(words, std::move(note_key), Role::Note);
    return sheet;
}

/// Buttons side by side in a trough, of which one is selected.
template <class Keys>
std::vector<Ref<Button>> choices(Node sheet, const Keys& keys) {
    // The result keeps the order of `keys`, and callers rely on it: for "Low", "Medium", "High"
    // the second button has index 1, which is the value its click stores.
    const Node trough = box(sheet, "Choices", kPaper, kRadius + 8).asRow(8).padding(8).centred();
    std::vector<Ref<Button>> buttons;
    buttons.reserve(std::size(keys));
    for (const char* key : keys)
        buttons.push_back(button(trough, key, key).flat().width(210).padding(8, 0));
    return buttons;
}

OptionsPage& buildGameplayPage(Node page) {
    using enum GamePlayEnumData;
    auto& controller = page.add<OptionsGamePlayScreenController>();
    controller.difficultyButtons =
        choices(settingRow(page, "Difficulty", "ZRL_DifficultyNote", "signal_cellular_alt"),
                std::array{"Low", "Medium", "High"});
    // The controller wires, shows and saves whatever this map holds, so a further switch needs
    // only its enum value and an entry here.
    controller.switches = {
        {Driving_Control,
         statedSwitch(settingRow(page, "Driving Control", "ZRL_DrivingControlNote", "tune"),
                      "Switch", "ZRL_SingleLever", "ZRL_BrakeLever")},
        {Rail_Traffic,
         statedSwitch(settingRow(page, "Rail Traffic", "ZRL_RailTrafficNote", "traffic"), "Switch",
                      "ZRL_LightTraffic", "ZRL_BusyLine")},
        {Speed_Unit, statedSwitch(settingRow(page, "Speed Unit", "ZRL_SpeedUnitNote", "speed"),
                                  "Switch", "ZRL_UnitKmh", "ZRL_UnitMph")}};
    return controller;
}

OptionsPage& buildLanguagePage(Node page) {
    auto& controller = page.gap(kMargin).add<OptionsLanguageScreenController>();
    // The same block as in the first-run picker, here without the card and title around it.
    controller.choice = buildLanguageChoice(page);
    return controller;
}

OptionsPage& buildGraphicsPage(Node page) {
    auto& controller = page.add<OptionsGraphicScreenController>();
    // The captions come from the array that also names the recommended level, so the two texts
    // cannot drift apart.
    controller.qualityButtons = choices(
        settingRow(page, "Quality", "ZRL_QualityNote", "auto_awesome"), controller.description);
    // One star for each quality button, in the same order, since `showRecommendation` picks the
    // star by level. Each is a child of its button and pinned to a corner.
    for (const Ref<Button>& level : controller.qualityButtons) {
        controller.Status.push_back(icon(level->object(), "star", 26)
                                        .color(kAmber)
                                        .named("Recommended")
                                        .pin(Align::End, Align::Start, 6));
    }
    // On stands for no shadows, which is how `storeShadowsOff` reads it.
    controller.shadowsOff =
        statedSwitch(settingRow(page, "Shadows Off", "ZRL_ShadowsNote", "tonality"), "Switch",
                     "ZRL_NoShadows", "ZRL_WithShadows");

    const Node advice = card(page, "Advice").height(160).asRow(kMargin).padding(40, 8);
    icon(advice, "star", 64).color(kAmber);
    const Node words = column(advice, "Words", 4).flex().justify(Align::Centre);
    // Both texts start without content; `showRecommendation` writes them at each opening.
    controller.recommendedSetting = text(words, "RecommendedSetting", Role::Heading).fontSize(34);
    controller.recommendedGraphics = text(words, "GraphicsMemory", Role::Note);
    return controller;
}

OptionsPage& buildAccountPage(Node page) {
    auto& controller = page.add<OptionsStoreScreenController>();
    const Node status = card(page, "Account").height(160).asRow(kGap).padding(40, 8);
    icon(status, "account_circle", 64).color(kNavy).margin(0, 0, kGap, 0);
    const Node words = column(status, "Words", 4).flex().justify(Align::Centre);
    controller.account = text(words, "AccountName", Role::Heading).fontSize(34);
    label(words, "ZRL_LocalAccountNote", Role::Note);
    // Adds a setting card with a yellow button. The key serves as the card's name, its heading and
    // the button's caption, and with "Button" appended as the button's name. The explicit
    // `std::string` is needed because two character pointers cannot be added.
    const auto action = [&](const char* key, const char* note, const char* symbol) {
        return button(settingRow(page, key, note, symbol), key + std::string("Button"), key)
            .width(320)
            .color(kYellow)
            .centred();
    };
    controller.signIn = action("ZRL_SignIn", "ZRL_SignInNote", "login");
    controller.loadGame = action("ZRL_LoadGame", "ZRL_LoadGameNote", "download");
    controller.saveGame = action("ZRL_SaveGame", "ZRL_SaveGameNote", "save");
    return controller;
}

// What a tab shows, and the function that fills its page. `build` adds a controller to the node
// and returns it as an `OptionsPage`, so the shell can treat all pages alike.
struct PageLook {
    const char* key;
    const char* icon;
    OptionsPage& (*build)(Node page);
};

// The order here is the order of the tabs. The first entry is also the page that a first opening
// shows, because the shell then takes `tabs.at(0)`.
constexpr std::array kPages{PageLook{"Gameplay", "sports_esports", buildGameplayPage},
                            PageLook{"Language", "language", buildLanguagePage},
                            PageLook{"Graphics", "monitor", buildGraphicsPage},
                            PageLook{"ZRL_Account", "account_circle", buildAccountPage}};

}  // namespace

ScreenType& buildSettingsScreen(Object& menu) {
    const Node screen = menuScreen(menu, "SettingsScreen");
    auto& shell = screen.add<OptionsScreenController>();
    const Node body = menuPage(screen).asColumn(kMargin);
    const Node tabs = topRow(body, "Tabs");
    for (const auto& [key, symbol, build] : kPages) {
        const Node tab =
            button(tabs, key + std::string("Tab"), key, symbol).height(kCreditBarSize.y).flex();
        // The column is hidden before its builder runs and stays so until `ShowSubScreen`
        // activates it, so pages do not show on top of each other. Tab and page are stored as a
        // pair, which is how a press finds its page.
        shell.tabs.push_back({tab, build(column(body, key + std::string("Page")).flex().hidden())});
    }
    return shell;
}

}  // namespace velmora
