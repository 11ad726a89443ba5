#include "core/saves/save_text_file.h"
#include "core/saves/saved_data.h"
#include "core/saves/serialization_tarnwick.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

class Saves : public test::GameTest {
protected:
    static PlayerData savedProfile() {
        PlayerData saved;
        EXPECT_TRUE(SaveTextFile::LoadData(SaveGameEnum::PlayerData, saved));
        return saved;
    }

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
    EXPECT_EQ(stored.allPermitState.size(), permits().permits.size() + 4);
    EXPECT_EQ(stored.allPermitState.at(1).novelty, 56994);

    // Its usage counts name locomotives and stations that this catalogue does not have.
    PlayerHistory::MostUsedTrain(102);
    EXPECT_EQ(profile().trainName, catalogue().GetAssetFromID(102)->name());
}

TEST_F(Saves, UnreadableFileIsSetAsideAndReportedOnce) {
    files::write(data.path() / "PlayerData.dat", asBytes("my only save"));
    expected_errors = 1;
    boot();
    EXPECT_EQ(asText(files::read(data.path() / "PlayerData.dat.damaged")), "my only save");
    EXPECT_EQ(savedProfile().availableCredits, 100);
}

TEST_F(Saves, LoadedValuesAreBroughtIntoRange) {
    SaveTextFile::SaveData(SaveGameEnum::PlayerData, PlayerData{.driverLevel = 0});
    SaveTextFile::SaveData(SaveGameEnum::OptionData, OptionsData{{{true, 9}}, {{true, -4}}, 77});
    SaveTextFile::SaveData(SaveGameEnum::DriverData, DriverData{{-1}, {}, {40, NAN}});
    boot();
    DriverData::DeSerializedDriverData();
    EXPECT_EQ(profile().driverLevel, 1);
    EXPECT_EQ(MainController::optionData.language, 0);
    EXPECT_EQ(MainController::optionData.difficulty(), GamePlayDifficulty::High);
    EXPECT_EQ(MainController::optionData.qualityLevel(), 0);
    EXPECT_EQ(MainController::driverData.engineSelection.driveEngineId, 0);
    EXPECT_EQ(MainController::driverData.conditionSelection.driveWeather, 5);
    EXPECT_EQ(MainController::driverData.conditionSelection.driveTime, 8);
}

TEST_F(Saves, UnsavedProgressSurvivesTheMenuAndIsSavedAtQuit) {
    boot();
    profile().milesDriven = 1200;
    scenes::load(kMenuScene);
    runFrames(10);
    profile().milesDriven += 34;
    application::quitting()();
    EXPECT_EQ(savedProfile().milesDriven, 1234);
}

TEST_F(Saves, LegacySampleMigratesOnce) {
    preferences::setString(
        "CareerDetails",
        std::string(asText(files::read(test::fixture("saves/CareerDetails.txt")))));
    boot();
    SavedData::migrateOnce();
    EXPECT_EQ(savedProfile().availableCredits, 221);
    EXPECT_EQ(savedProfile().availableGems, 3);
    EXPECT_EQ(savedProfile().driverLevel, 35);

    profile().availableCredits = 0;
    SavedData::migrateOnce();
    EXPECT_EQ(profile().availableCredits, 0);
}

TEST_F(Saves, MigrationOnlyRaisesBalancesAndNeverRaisesAnEarnedLevel) {
    boot();
    profile().availableCredits = 500;
    profile().driverLevel = 4;
    migrate({.available_Credit = 7000, .driverLevel = 9});
    EXPECT_EQ(profile().availableCredits, 500);
    EXPECT_EQ(profile().availableGems, 4);
    EXPECT_EQ(profile().driverLevel, 4);
}

TEST_F(Saves, MigrationGrantsOwnedStockAndEveryStationOfAnOwnedRoute) {
    boot();
    const int coast = catalogue().routeMap().packageOf(1).id;
    migrate({.assetsState = {{106, 1}, {105, 0}, {coast, 1}, {4242, 1}}});
    EXPECT_TRUE(permits().owns(106));
    EXPECT_FALSE(permits().owns(105));
    EXPECT_TRUE(permits().owns(catalogue().GetCityClassFromID(13)->permitId));
    EXPECT_FALSE(permits().owns(catalogue().GetCityClassFromID(14)->permitId));
}

TEST_F(Saves, DamagedLegacyRecordIsReportedAndNotTriedAgain) {
    preferences::setString("CareerDetails", "not a record");
    expected_errors = 1;
    boot();
    SavedData::migrateOnce();
    SavedData::migrateOnce();
}

}  // namespace
}  // namespace velmora
