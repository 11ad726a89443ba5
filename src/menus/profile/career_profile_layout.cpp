/*
 * Lays out the driver's page: a card with the driver's level, account buttons and language on one
 * side, the statistics on the other. Constant tables describe the flags, rows and services, and
 * loops turn each entry into widgets. The references go into the controller at the entry's index,
 * which the controller later casts to the matching enum or compares with the chosen language. The
 * order of the tables therefore has to follow those enums.
 */
#include "menus/profile/career_profile_layout.h"

#include <optional>

#include "menus/frame/frame_layout.h"
#include "menus/profile/career_profile_screen_controller.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

constexpr Vec2 kFlagSize{96, 64};
constexpr float kRingSize = 260;
constexpr float kDriverCardWidth = 560;
constexpr float kServiceHeight = 100;

// The share is a flex weight relative to the flag's other stripes: weights 1, 2, 1 give a quarter,
// a half and a quarter, and 2, 3 give 40 and 60 per cent.
struct Stripe {
    Color color;
    float share;
};

// The flow sets how the stripes are laid: Column stacks them from top to bottom, Row puts them
// side by side. An entry that leaves out the cross has none.
struct FlagLook {
    Flow flow;
    std::vector<Stripe> stripes;
    /// A cross of this colour lies over the stripes.
    std::optional<Color> cross;
};

/// By language, in the order of `LocalizationManager::languageName`.
const std::array<FlagLook, 6> kFlags{{
    {Flow::Column, {{kWhite, 1}}, Color::hex(0xCE1124)},
    {Flow::Column,
     {{Color::hex(0x000000), 1}, {Color::hex(0xDD0000), 1}, {Color::hex(0xFFCE00), 1}}},
    {Flow::Row, {{Color::hex(0x0055A4), 1}, {kWhite, 1}, {Color::hex(0xEF4135), 1}}},
    {Flow::Column,
     {{Color::hex(0xAA151B), 1}, {Color::hex(0xF1BF00), 2}, {Color::hex(0xAA151B), 1}}},
    {Flow::Row, {{Color::hex(0x006600), 2}, {Color::hex(0xFF0000), 3}}},
    {Flow::Column, {{kWhite, 1}, {Color::hex(0x0039A6), 1}, {Color::hex(0xD52B1E), 1}}},
}};

// The key serves both as the name of the row's object and as the key of its caption.
struct RowLook {
    const char* key;
    const char* icon;
    /// The statistic has a leaderboard.
    bool board = false;
};

/// By `LeaderBoardEnum`.
constexpr std::array<RowLook, kProfileRows> kRows{{
    {"Scenarios completed", "task_alt", true},
    {"Permits collected", "verified", true},
    {"Distance driven", "straighten", true},
    {"Current streak", "local_fire_department"},
    {"Longest streak", "emoji_events", true},
    {"Time spent", "schedule", true},
    {"Top speed", "speed"},
    {"Stations stopped", "place"},
    {"Flawless trips", "star", true},
    {"Favourite station", "location_city"},
    {"Favourite train", "train"},
}};

// Here the object's name and the label's key are separate, unlike in the rows of statistics.
struct ServiceLook {
    const char* name;
    const char* key;
    const char* icon;
};

/// By `googlePlayEnum`.
constexpr std::array<ServiceLook, 4> kServices{{{"SignIn", "SIGN IN", "login"},
                                                {"Leaderboards", "ZRL_Leaderboards", "leaderboard"},
                                                {"LoadGame", "LOAD", "cloud_download"},
                                                {"SaveGame", "SAVE", "cloud_upload"}}};

Node flag(Node parent, const FlagLook& look) {
    const Node frame =
        box(parent, "Flag", kMist, 6).size(kFlagSize.x, kFlagSize.y).padding(2).clipped();
    const Node stripes =
        look.flow == Flow::Row ? row(frame, "Stripes", 0) : column(frame, "Stripes", 0);
    // The stripes share out the whole frame by weight, so their sizes need not be worked out for
    // each flag.
    for (const Stripe& stripe : look.stripes)
        box(stripes, "Stripe", stripe.color).flex(stripe.share);
    if (look.cross) {
        // The upright takes 0.16 of the width and the bar 0.24 of the height. On a flag of 96 by
        // 64 both come to 15.36, so the arms look equally thick. They are added after the stripes
        // to lie over them.
        box(frame, "Upright", *look.cross).region({0.42f, 0}, {0.58f, 1});
        box(frame, "Bar", *look.cross).region({0, 0.38f}, {1, 0.62f});
    }
    return frame;
}

void addDriverCard(Node page, CareerProfileScreenController& profile) {
    const Node sheet = card(page, "Driver").width(kDriverCardWidth).asColumn(kGap).padding(kMargin);
    label(sheet, "DRIVER", Role::Caption).centreText();
    profile.driverName = text(sheet, "DriverName", Role::Title).fontSize(44).centreText();
    profile.driverCategory = text(sheet, "Designation", Role::Action).color(kQuietInk).centreText();
    // The track is the ring's base, which also holds the level in its middle. The fill is the part
    // that the controller sets to the share of experience gained.
    const auto [track, fill] = ring(sheet, "Experience", kRingSize, kYellow, 22);
    track.align(Align::Centre, Align::Centre).margin(0, kGap);
    profile.progress = fill;
    const Node middle = column(track, "Level", 0).centred();
    label(middle, "LEVEL", Role::Caption).centreText();
    profile.driverLevel = text(middle, "DriverLevel", Role::Display).centreText();
    profile.driverXp = text(sheet, "DriverXp", Role::Heading).centreText();
    // Takes up the spare height, which pushes the account buttons and the language to the bottom
    // of the card.
    spacer(sheet);
    const Node services = grid(sheet, "Services", 2, kServiceHeight).gap(kGap);
    for (std::size_t option = 0; option < kServices.size(); ++option) {
        const auto [name, key, symbol] = kServices[option];
        // The controller casts this index to googlePlayEnum when the button is pressed, so a
        // service moved in the table would trigger another one's action.
        profile.googlePlayOption[option] = tileButton(services, name, key, symbol, 40);
    }
    const Node speech = row(sheet, "Language", kGap).height(kTouchSize).justify(Align::Centre);
    const Node flags = group(speech, "Flags").size(kFlagSize.x, kFlagSize.y);
    // Every flag is built and hidden at first. The controller shows the one whose place in this
    // list equals the number of the chosen language, so a new language needs its flag at the same
    // place.
    for (const FlagLook& look : kFlags) profile.language.push_back(flag(flags, look).hidden());
    label(speech, "ZRL_LanguageName", Role::Strong);
}

void addStatistics(Node page, CareerProfileScreenController& profile) {
    // Below the credit bar in the corner.
    const Node sheet = card(page, "Statistics")
                           .flex()
                           .margin(0, kCreditBarSize.y + kGap, 0, 0)
                           .asColumn(0)
                           .padding(kMargin, kGap);
    label(sheet, "STATISTICS", Role::Caption).height(48);
    // Rows as tall as their words, which may take two lines in a narrow window.
    const Node rows = grid(sheet, "Rows", 2).flex().gap(kGap);
    for (std::size_t index = 0; index < kRows.size(); ++index) {
        const RowLook& look = kRows[index];
        // Only a row with a leaderboard is a button. The others are plain boxes of the same
        // colour, so that they don't look pressable.
        const Node entry = look.board ? cardButton(rows, look.key).color(kPaper).flat()
                                      : box(rows, look.key, kPaper, 14);
        // The automatic height lets a row grow when its caption wraps.
        entry.asRow(kGap).padding(20, 6).height(Widget::kAuto);
        icon(entry, look.icon, 44).color(kNavy);
        const Node words = column(entry, "Words", 0).flex().justify(Align::Centre);
        label(words, look.key, Role::Caption);
        // Set for every row before the check below, because the controller writes a value into
        // each entry of LeaderBoard.
        profile.LeaderBoard[index] = text(words, "Value", Role::Strong).fontSize(32);
        if (!look.board) continue;
        icon(entry, "leaderboard", 36).color(kQuietInk);
        // This list is shorter than the table, so each button is stored with its row's enum value,
        // which its position here would not give.
        profile.leaderBoards.push_back({static_cast<LeaderBoardEnum>(index), entry.get<Button>()});
    }
}

}  // namespace

ScreenType& buildProfilePage(Node page) {
    // The page becomes a row before the cards are added, which puts the driver's card first and
    // the statistics beside it.
    auto& profile = page.asRow(kMargin).add<CareerProfileScreenController>();
    addDriverCard(page, profile);
    addStatistics(page, profile);
    return profile;
}

}  // namespace velmora
