/*
 * Checks how progress is written, read back, repaired and carried over from the old record format.
 * Many cases prepare files or preferences before boot(), because the start loads them; others
 * change the running profile, save it and read the file again. The tests also make files and
 * folders unreadable or unwritable, to see that the player is told and that nothing on disk is
 * lost. The last group covers the single migration of the old record.
 */
#include "core/profile/player_history.h"
#include "core/saves/counts.h"
#include "core/saves/save_notice.h"
#include "core/saves/save_text_file.h"
#include "core/saves/saved_data.h"
#include "core/saves/serialization_tarnwick.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/booted_game.h"
#include "support/file_rights.h"

namespace velmora {
namespace {

class Saves : public test::GameTest {
protected:
    // Reads the file afresh, so a test sees what reached the disk and not the profile in memory.
    static PlayerData savedProfile() {
        PlayerData saved;
        EXPECT_TRUE(SaveTextFile::LoadData(SaveGameEnum::PlayerData, saved));
        return saved;
    }

    // Runs the conversion directly on a live game, whose profile the test has already filled,
    // without going through migrateOnce().
    static void migrate(const SavedData& old) {
        preferences::setString("CareerDetails", SerializationTarnwick::Serialize(old));
        SavedData::SaveDataDeSerialize();
    }
};

TEST_F(Saves, GameStartsFromTheSampleSavesAndKeepsUnknownPermits) {
    copy(test::fixture("saves"), data.path());
    boot();
    EXPECT_EQ(profile().playerName, "Долина");
    EXPECT_EQ(savedProfile().availableGems, 71862);
    EXPECT_EQ(MainController::optionData.language, 1);

    StoredPermitData stored;
    SaveTextFile::LoadData(SaveGameEnum::PermitData, stored);
    // The sample file names four permits that the catalogue lacks. They must still be there after
    // the start.
    EXPECT_EQ(stored.allPermitState.size(), permits().permits.size() + 4);
    EXPECT_EQ(stored.allPermitState.at(1).novelty, 56994);

    // Its usage counts name locomotives and stations that this catalogue does not have.
    PlayerHistory::MostUsedTrain(102);
    EXPECT_EQ(profile().trainName, catalogue().GetAssetFromID(102)->name());
}

TEST_F(Saves, ADamagedOrOversizedFileIsSetAsideAndANewProfileBegins) {
    files::write(data.path() / "PlayerData.dat", asBytes("my only save"));
    // Far more than a save can hold, and not read for it.
    files::write(data.path() / "OptionData.dat", {});
    // Eight gibibytes, set by resizing so that no data has to be written. The 8 is widened first
    // because the shift would overflow an int.
    std::filesystem::resize_file(data.path() / "OptionData.dat", std::uintmax_t{8} << 30);
    boot();
    // A damaged file is renamed with its bytes unchanged, not deleted.
    EXPECT_EQ(asText(files::read(data.path() / "PlayerData.dat.damaged", files::kLargestSave)),
              "my only save");
    EXPECT_EQ(std::filesystem::file_size(data.path() / "OptionData.dat.damaged"),
              std::uintmax_t{8} << 30);
    EXPECT_EQ(savedProfile().availableCredits, 100);
}

TEST_F(Saves, AnUnreadableFileIsKeptAndNotSavedOverAndThePlayerIsTold) {
    boot();
    // Comes before the rights are taken away, because the test depends on file modes being
    // enforced.
    test::heedFileModes();
    const auto file = data.path() / "PlayerData.dat";
    SaveTextFile::SaveData(SaveGameEnum::PlayerData, PlayerData{.availableCredits = 4321});
    std::filesystem::permissions(file, std::filesystem::perms::none);

    EXPECT_FALSE(PlayerData::DeSerializedPlayerData());
    runFrames(2);
    EXPECT_TRUE(
        shows("Your saved progress cannot be read, so it is kept and not saved over: the "
              "file may not be read"));
    // The profile in memory is not what the file holds, so this save must be held back, or the 5
    // would replace the 4321.
    profile().availableCredits = 5;
    PlayerData::SerializedPlayerData();

    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(savedProfile().availableCredits, 4321);
    // A file that may not be read is not a damaged one, so it keeps its name.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "PlayerData.dat.damaged"));
}

TEST_F(Saves, ASaveThatFailsIsToldOnceAndTriedAgainAtTheNextSave) {
    boot();
    test::heedFileModes();
    const std::string told = "Your progress cannot be saved: the data folder may not be written to";
    namespace fs = std::filesystem;
    // Without the write right, files in the folder can still be found and read, but none can be
    // created.
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    profile().availableCredits = 777;
    PlayerData::SerializedPlayerData();
    runFrames(2);
    EXPECT_TRUE(shows(told));

    // Long enough for the first notice to go away, so that a second one would be noticed.
    runSeconds(3);
    OptionsData::SerializedOptionsData();
    runFrames(2);
    EXPECT_FALSE(shows(told)) << "told once a run";

    fs::permissions(data.path(), fs::perms::owner_all);
    // The 777 stayed in memory through the failed saves, and an ordinary save now writes it.
    PlayerData::SerializedPlayerData();
    EXPECT_EQ(savedProfile().availableCredits, 777);
}

TEST_F(Saves, EachReasonASaveFailsIsToldInWords) {
    const std::vector<std::pair<int, std::string>> cases{
        {ENOSPC, "Your progress cannot be saved: the disk is full"},
        {ENOTDIR, "Your progress cannot be saved: another file or folder stands in its place"},
        {EISDIR, "Your progress cannot be saved: another file or folder stands in its place"},
        {EIO, "Your progress cannot be saved: the disk reported an error"}};
    boot();
    for (const auto& [code, told] : cases) {
        // The problem is put together by hand from an errno value, which the generic category
        // takes as it stands, so no real disk fault is needed.
        const save_problems::Problem problem{
            save_problems::Kind::cannotSave, "PlayerData.dat", {code, std::generic_category()}};
        EXPECT_EQ(saveNotice(problem), told);
    }
}

TEST_F(Saves, ADataFolderThatIsAFileIsTold) {
    boot();
    files::write(data.path() / "file", asBytes("not a folder"));
    // The folder is switched after the start, so the game runs normally until its next save.
    folders::setUserData(data.path() / "file");
    DriverData::SerializedDriverData();
    runFrames(2);
    EXPECT_TRUE(shows("Your progress cannot be saved: another file or folder stands in its place"));
    EXPECT_EQ(asText(files::read(data.path() / "file", files::kLargestSave)), "not a folder");
}

TEST_F(Saves, LoadedValuesAreBroughtIntoRange) {
    SaveTextFile::SaveData(SaveGameEnum::PlayerData, PlayerData{.driverLevel = 0});
    SaveTextFile::SaveData(SaveGameEnum::OptionData, OptionsData{{{true, 9}}, {{true, -4}}, 77});
    // NaN compares false with both ends of a range, so a plain clamp would let it through. It has
    // to be caught separately, and the hour becomes 8.
    SaveTextFile::SaveData(SaveGameEnum::DriverData, DriverData{{-1}, {}, {40, NAN}});
    boot();
    DriverData::DeSerializedDriverData();
    EXPECT_EQ(profile().driverLevel, 1);
    // An unknown language falls back to 0 and not to the nearest valid number.
    EXPECT_EQ(MainController::optionData.language, 0);
    EXPECT_EQ(MainController::optionData.difficulty(), GamePlayDifficulty::High);
    EXPECT_EQ(MainController::optionData.qualityLevel(), 0);
    EXPECT_EQ(MainController::driverData.engineSelection.driveEngineId, 0);
    EXPECT_EQ(MainController::driverData.conditionSelection.driveWeather, 5);
    EXPECT_EQ(MainController::driverData.conditionSelection.driveTime, 8);
}

TEST_F(Saves, CountsAtTheirLimitAreBroughtIntoRangeAndAdditionsSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    PlayerData full;
    for (int* count : {&full.availableCredits, &full.totalPlayableTime, &full.milesDriven,
                       &full.simulationCompleted, &full.permitCompleted, &full.topSpeed}) {
        *count = kMost;
    }
    full.train = {{102, kMost}};
    full.rewardAdsCount = INFINITY;
    full.playerName = std::string(1 << 20, 'W');
    SaveTextFile::SaveData(SaveGameEnum::PlayerData, full);
    boot();

    // The limit for loaded counts lies below the largest int, which leaves room to add to them
    // during play.
    EXPECT_EQ(profile().availableCredits, counts::kLargest);
    EXPECT_EQ(profile().train.at(0).count, counts::kLargest);
    EXPECT_EQ(profile().rewardAdsCount, PlayerData::kRewardAdsPause);
    EXPECT_EQ(profile().playerName, std::string(32, 'W'));
    PlayerHistory::SimulationCompleted();
    // 1e12 is far beyond an int, whose largest value is about 2.1e9, so the sum has to stop there.
    MainController::playerHistory.MilesDriven(1e12f);
    runSeconds(1.5f);
    EXPECT_EQ(profile().simulationCompleted, counts::kLargest + 1);
    EXPECT_EQ(profile().milesDriven, kMost);
    EXPECT_GT(profile().totalPlayableTime, counts::kLargest);
    // Additions stop at either end, where plain signed arithmetic would overflow.
    EXPECT_EQ(counts::plus(kMost, 1), kMost);
    EXPECT_EQ(counts::plus(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST_F(Saves, ANameIsCutBetweenCharacters) {
    const std::string start(31, 'a');
    PlayerData named;
    // 31 letters and two "ß" make 33 characters but 35 bytes. The limit of 32 counts characters:
    // the first "ß" stays whole, whereas a cut after 32 bytes would split it.
    named.playerName = fmt::format("{}ßß", start);
    SaveTextFile::SaveData(SaveGameEnum::PlayerData, named);
    boot();
    EXPECT_EQ(profile().playerName, fmt::format("{}ß", start));
}

TEST_F(Saves, UnsavedProgressSurvivesTheMenuAndIsSavedAtQuit) {
    boot();
    profile().milesDriven = 1200;
    // Opening the menu again must not read the older profile back from disk, or the 1200 would be
    // lost.
    scenes::load(kMenuScene);
    runFrames(10);
    profile().milesDriven += 34;
    // The first call gets the quit event and the second raises it.
    application::quitting()();
    EXPECT_EQ(savedProfile().milesDriven, 1234);
}

TEST_F(Saves, LegacySampleMigratesOnce) {
    preferences::setString("CareerDetails",
                           std::string(asText(files::read(test::fixture("saves/CareerDetails.txt"),
                                                          files::kLargestSave))));
    boot();
    SavedData::migrateOnce();
    EXPECT_EQ(savedProfile().availableCredits, 221);
    EXPECT_EQ(savedProfile().availableGems, 3);
    EXPECT_EQ(savedProfile().driverLevel, 35);

    // With the balance at 0, a repeated migration would show by lifting it back to 221.
    profile().availableCredits = 0;
    SavedData::migrateOnce();
    EXPECT_EQ(profile().availableCredits, 0);
}

TEST_F(Saves, MigrationOnlyRaisesBalancesAndNeverRaisesAnEarnedLevel) {
    boot();
    profile().availableCredits = 500;
    profile().driverLevel = 4;
    // The old 7000 is not set against the 500 as it stands, or the balance would rise. Nor does
    // the old level 9 replace the 4 that was earned.
    migrate({.available_Credit = 7000, .driverLevel = 9});
    EXPECT_EQ(profile().availableCredits, 500);
    EXPECT_EQ(profile().availableGems, 4);
    EXPECT_EQ(profile().driverLevel, 4);
}

TEST_F(Saves, MigrationGrantsOwnedStockAndEveryStationOfAnOwnedRoute) {
    boot();
    const int coast = catalogue().routeMap().packageOf(1).id;
    // Pairs of an asset id and whether it is owned, so 105 with its 0 grants nothing. The route's
    // package brings the permit of station 13, while station 14 stays locked.
    migrate({.assetsState = {{106, 1}, {105, 0}, {coast, 1}, {4242, 1}}});
    EXPECT_TRUE(permits().owns(106));
    EXPECT_FALSE(permits().owns(105));
    EXPECT_TRUE(permits().owns(catalogue().GetCityClassFromID(13)->permitId));
    EXPECT_FALSE(permits().owns(catalogue().GetCityClassFromID(14)->permitId));
}

TEST_F(Saves, DamagedLegacyRecordIsReportedAndNotTriedAgain) {
    preferences::setString("CareerDetails", "not a record");
    // One error is expected although migration is asked for twice below, so a record that fails
    // must also count as dealt with.
    expected_errors = 1;
    boot();
    SavedData::migrateOnce();
    SavedData::migrateOnce();
}

}  // namespace
}  // namespace velmora
