/*
 * Builds the language buttons with their confirm button, and a picker screen that sets the same
 * block on a card. Both builders only create nodes and hand out references; pressing a button has
 * no effect until `LanguageChoice::listen` has wired it.
 */
#include "menus/settings/language_layout.h"

#include "core/localization/localization_manager.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

/// Each language in its own words, by `LocalizationManager::languageName`.
constexpr std::array<const char*, LocalizationManager::languageName.size()> kLanguageNames{
    "English", "Deutsch", "Français", "Español", "Português", "Русский"};

}  // namespace

LanguageChoice buildLanguageChoice(Node column) {
    LanguageChoice choice;
    const Node buttons = grid(column, "Languages", 3, 160);
    for (const char* name : kLanguageNames) {
        const Node language = cardButton(buttons, name);
        text(language, "Name", Role::Heading, name).centreText();
        // Pushed in the order of `kLanguageNames`, because a button's position is the language
        // index that its click stores: "Deutsch", second in the table, stores 1.
        choice.Language.push_back(language);
    }
    choice.confirm =
        button(column, "ConfirmLanguage", "CONFIRM", "check").color(kYellow).size(460, 104);
    return choice;
}

LanguageSelection& buildLanguagePicker() {
    const Node screen = canvas(Object::create("Language"));
    auto& picker = screen.add<LanguageSelection>();
    // Only the background starts hidden. The controller sits on the canvas above it, and
    // `Initiate` brings the background up through `container`.
    const Node background = panel(screen, "Picker", kNavy).hidden();
    picker.container = background;
    const Node content = column(background, "Content", 48).width(1240).centred();
    text(content, "Title", Role::Title, "Velmora").fontSize(120).centreText();
    const Node sheet = card(content, "Card", kPaper).asColumn(40).padding(48);
    const Node heading = row(sheet, "Heading").justify(Align::Centre);
    icon(heading, "language", 56).color(kNavy);
    label(heading, "Choose your language", Role::Heading);
    picker.choice = buildLanguageChoice(sheet);
    return picker;
}

}  // namespace velmora
