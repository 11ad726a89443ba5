/*
 * Starts the whole game on a temporary data folder and checks what the player finds afterwards. A
 * case first lays down what the start will read, such as preferences, cached bundles or saved
 * options, and then calls boot(), so anything written later would miss the start. Later cases go
 * on from the running game: they open the drive through the loading panel, or load other language
 * files and watch the labels follow.
 */
#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "core/app/dynamic_load.h"
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/saves/save_text_file.h"
#include "platform/graphics/quality.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/booted_game.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr auto kAssetsDeleted =
    "Some of your downloaded assets are incompatible with this latest version. They have been "
    "deleted.";

class Boot : public test::GameTest {
protected:
    // Writes a file into the asset cache, where the start looks for it. The name may carry
    // folders, as in "routes/coast/coast", and the returned path lets a test ask later whether the
    // file survived.
    std::filesystem::path cache(const std::string& name, const std::string& bytes) {
        const auto file = data.path() / "assets" / (name + ".assetBundles");
        files::write(file, asBytes(bytes));
        return file;
    }

    // Builds a cached catalogue part holding one coach set with id 9001. The built-in catalogue
    // has no such id, so finding it, or not, tells which part the game took.
    static std::string coachInfoWith(const std::string& coach_set) {
        TemplateNode info("coachinfo");
        info.add("CoachInfo");
        info.addChild(coach_set).add("AssetBundleClass", {{"id", 9001}}).add("CoachClass");
        Bundle bundle;
        bundle.addTemplate("coachinfo", info);
        return bundle.zipped();
    }
};

TEST_F(Boot, FirstRunReachesTheMenuWithANewProfile) {
    boot();
    EXPECT_EQ(scenes::current(), kMenuScene);
    EXPECT_EQ(preferences::getInt("gameversion"), 66);
    // A missing version number counts as a first run, not as an old version, so no deletion is
    // announced.
    EXPECT_FALSE(shows(kAssetsDeleted));
    EXPECT_EQ(profile().driverLevel, 1);
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("ZRL_Loading"), "Loading");
}

TEST_F(Boot, CachedCataloguePartReplacesTheBuiltInOne) {
    cache("infos/coachinfo", coachInfoWith("Sleeper"));
    boot();
    EXPECT_EQ(catalogue().GetAssetFromID(9001)->name(), "Sleeper");
}

TEST_F(Boot, UselessCachedCataloguePartsGiveWayToTheBuiltInOnes) {
    // This bundle opens well but its template carries no component, while the second file is no
    // bundle at all. Both must be deleted and replaced.
    TemplateNode without_holder("engineinfo");
    Bundle bundle;
    bundle.addTemplate("engineinfo", without_holder);
    const auto hollow = cache("infos/engineinfo", bundle.zipped());
    const auto garbage = cache("infos/gameinfo_velm", "garbage");
    boot();
    EXPECT_FALSE(exists(hollow));
    EXPECT_FALSE(exists(garbage));
    EXPECT_FALSE(MainController::engineInfo->engineClass.empty());
}

TEST_F(Boot, OlderContentVersionEmptiesTheCacheAndSaysSoInTheMenu) {
    preferences::setInt("gameversion", 64);
    const auto info = cache("infos/coachinfo", coachInfoWith("Sleeper"));
    // A route beside the catalogue part shows that the whole cache is emptied, not just the
    // "infos" folder.
    const auto route = cache("routes/coast/coast", "old");
    boot();
    EXPECT_FALSE(exists(info));
    EXPECT_FALSE(exists(route));
    EXPECT_FALSE(catalogue().GetAssetFromID(9001));
    EXPECT_EQ(preferences::getInt("gameversion"), 66);
    EXPECT_TRUE(shows(kAssetsDeleted));
    runSeconds(2);
    EXPECT_FALSE(shows(kAssetsDeleted));
}

TEST_F(Boot, DriveOpensHalfwayThroughTheBarAndThePanelStays) {
    boot();
    // An empty scene under the drive's number keeps the drive itself out of the test, leaving the
    // loading panel.
    const scenes::Registration empty_drive(kDriveScene, [] {});
    DynamicLoad& panel = *MainController::dynamicLoad;
    panel.CloseLoadingScreen();
    panel.OpenScene(4);
    EXPECT_FALSE(panel.isShowing());

    profile().topSpeed = 77;
    panel.OpenScene(kDriveScene);
    // No frame has run since OpenScene, so the 77 can be on disk only if OpenScene saved the
    // profile itself, before the scene changes.
    PlayerData saved;
    SaveTextFile::LoadData(SaveGameEnum::PlayerData, saved);
    EXPECT_EQ(saved.topSpeed, 77);
    ASSERT_TRUE(runUntil([] { return scenes::current() == kDriveScene; }, 1));
    EXPECT_TRUE(shows("50%"));
    runSeconds(1);
    EXPECT_TRUE(shows("100%"));
}

TEST_F(Boot, TheDrivesLoadingTipIsInThePlayersLanguage) {
    // The options must be on disk before the start, which picks the language from them.
    SaveTextFile::SaveData(SaveGameEnum::OptionData, OptionsData{.language = 1});
    boot();
    const scenes::Registration empty_drive(kDriveScene, [] {});
    MainController::dynamicLoad->OpenScene(kDriveScene);
    EXPECT_THAT(MainController::dynamicLoad->loadingDescription->text,
                testing::AnyOf(
                    "Lok- und Bahnhofslizenzen lassen sich mit Juwelen freischalten.",
                    "Jedes abgeschlossene Karriereszenario bringt dir Erfahrung, mit der deine "
                    "Fahrerstufe steigt.",
                    "Unter FAHREN stellst du deine Fahrt ganz nach Wunsch zusammen.",
                    "Wenn du dich bei Google Play Games anmeldest, kommt dein Fortschritt in die "
                    "Bestenlisten."));
}

TEST_F(Boot, LabelsFollowTheLanguageAndShowKeysWhenItsFileIsMissing) {
    SaveTextFile::SaveData(SaveGameEnum::OptionData, OptionsData{.language = 1});
    boot();
    // The label is given a key, not a text. It looks the words up itself, which is why it can
    // follow the later language changes without being made anew.
    const Ref<Text> label = theme::label(theme::canvas(Object::create("Sign")), "ZRL_Loading");
    runFrames();
    EXPECT_EQ(label->text, "Wird geladen");

    LocalizationManager::instance->LoadLocalizedText("languages/ru.json");
    runFrames(2);
    EXPECT_EQ(label->text, "Загрузка");

    LocalizationManager::instance->LoadLocalizedText("languages/none.json");
    expected_errors = 1;
    runFrames(2);
    EXPECT_EQ(label->text, "ZRL_Loading");
}

TEST_F(Boot, ATranslationWhosePlaceholdersDoNotFitShowsTheEnglishText) {
    boot();
    const auto file = data.path() / "hostile.json";
    // The first text has an unclosed brace, the second asks for argument 2 when just 0 and 1 are
    // given, and the third has a key that English lacks.
    files::write(file, asBytes(R"({"items": [{"key": "ZRL_SpeedMph", "value": "{} mph {"},
        {"key": "ZRL_ExperienceOfRange", "value": "{0} / {2} EP"},
        {"key": "ZRL_Unknown", "value": "{1}"}]})"));
    LocalizationManager::instance->LoadLocalizedText(file.string());
    runFrames(2);
    EXPECT_EQ(localisedFormat("ZRL_SpeedMph", 12), "12 mph");
    EXPECT_EQ(localisedFormat("ZRL_ExperienceOfRange", 3, 450), "3 / 450 XP");
    // With no English text to fall back on, the key itself is shown.
    EXPECT_EQ(localisedFormat("ZRL_Unknown", 3), "ZRL_Unknown");
}

TEST_F(Boot, TheSavedPictureQualityHoldsFromTheStart) {
    // Level 0 is set first so that the 3 can come from nowhere but the saved options.
    quality::setLevel(0);
    SaveTextFile::SaveData(SaveGameEnum::OptionData,
                           OptionsData{.graphicsData = {{.graphicsButton = 3}}});
    boot();
    EXPECT_EQ(quality::level(), 3);
}

}  // namespace
}  // namespace velmora
