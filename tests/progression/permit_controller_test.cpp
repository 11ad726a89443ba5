/*
 * Covers the life of a permit: its state from the content, the saved record laid over it, purchase
 * with gems or coins, free grants, and whether owned content can be used. Tests that need an
 * earlier save write it before boot, because boot loads the permits; later calls to InitializeData
 * repeat that step on the live objects. Results are checked both on the live permits and in the
 * file on disk. The last test plays the rules of pay and price against each other to show that the
 * whole set can be earned.
 */
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/saves/save_text_file.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "progression/permits/permit_ids.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

constexpr int kHorn = permitIdOf(FeaturePermitType::Horn);
constexpr int kCabLight = permitIdOf(FeaturePermitType::Cablight);
constexpr int kInstrumentLight = permitIdOf(FeaturePermitType::InstrLight);
constexpr int kWipers = permitIdOf(FeaturePermitType::Wiper);

class Permits : public test::GameTest {
protected:
    static int ownedCount() {
        return static_cast<int>(std::ranges::count_if(permits().permits, &Permit::owned));
    }

    // Reads the permit file afresh instead of asking the live permits, so a change that was not
    // written shows up. It also checks that the id has exactly one record.
    static PermitSaveData saved(int id) {
        StoredPermitData stored;
        SaveTextFile::LoadData(SaveGameEnum::PermitData, stored);
        EXPECT_EQ(std::ranges::count(stored.allPermitState, id, &PermitSaveData::permit_id), 1);
        return *std::ranges::find(stored.allPermitState, id, &PermitSaveData::permit_id);
    }
};

TEST_F(Permits, StarterSetIsCountedOnceAndIsEnoughForACareer) {
    boot();
    // Boot has already initialized the permits. A second pass must not add the starter set to
    // permitCompleted again.
    permits().InitializeData(false);
    EXPECT_EQ(profile().permitCompleted, ownedCount());
    EXPECT_EQ(saved(kHorn).state, PermitState::purchased);
    EXPECT_EQ(permits().GetAvailablePermitsByCategory(PermitCategory::Location).size(), 3u);
    EXPECT_EQ(permits().GetAvailablePermitsByCategory(PermitCategory::Loco).size(), 2u);
    EXPECT_EQ(permits().GetAvailablePermitsByCategory(PermitCategory::Driving).size(), 2u);
}

TEST_F(Permits, SavedStatesApplyAndANewContentVersionRevisesThem) {
    using enum PermitState;
    SaveTextFile::SaveData(
        SaveGameEnum::PermitData,
        StoredPermitData{{{kHorn, unlocked}, {kInstrumentLight, unlocked}, {kWipers, none, 7}}});
    // This stored version makes boot treat the content as new, so the content's own states replace
    // the saved ones: the horn becomes purchased and the instrument light dependent.
    preferences::setInt("gameversion", 60);
    boot();
    EXPECT_EQ(saved(kHorn).state, purchased);
    EXPECT_EQ(saved(kInstrumentLight).state, dependent);
    // A saved state of none defers to the content, which has the wipers unlocked, while the
    // novelty of 7 in the same record still applies.
    EXPECT_EQ(permits().GetPermit(kWipers)->state, unlocked);
    EXPECT_EQ(permits().GetPermit(kWipers)->novelty, 7);
}

TEST_F(Permits, ARecordLeftToTheContentStaysSoThroughSavesAndAContentUpdateShows) {
    using enum PermitState;
    SaveTextFile::SaveData(SaveGameEnum::PermitData, StoredPermitData{{{kWipers, none, 7}}});
    boot();
    // Changing one permit writes the file again. The wipers' record must go back as none; if the
    // state in force were written instead, it would be frozen and later content could not change
    // it.
    permits().ChangeState(kCabLight, purchased);
    EXPECT_EQ(saved(kWipers).state, none);
    EXPECT_EQ(saved(kWipers).novelty, 7);

    // The next version of the content makes the wipers wait for something.
    permits().GetPermit(kWipers)->state = dependent;
    // Laying the saved records over the permits again must leave the new state alone, since the
    // record for the wipers still says none.
    permits().InitializeData(false);
    EXPECT_EQ(permits().GetPermit(kWipers)->state, dependent);
    EXPECT_EQ(saved(kWipers).state, none);
}

TEST_F(Permits, ASavedRecordAppliesToEveryPermitWithItsId) {
    SaveTextFile::SaveData(SaveGameEnum::PermitData,
                           StoredPermitData{{{kWipers, PermitState::purchased, 4}}});
    boot();
    // Added after boot, so the twin is not in the list until InitializeData collects the permits
    // again.
    Permit& twin = permits().object().addChild("Wiper").add<FeaturePermit>();
    twin.permitId = kWipers;
    twin.minimumDriverLevel = 5;
    permits().InitializeData(false);
    for (const Ref<Permit>& permit : permits().permits) {
        if (permit->permitId != kWipers) continue;
        EXPECT_EQ(permit->state, PermitState::purchased);
        EXPECT_EQ(permit->novelty, 4);
    }
    // Shows that the twin was really collected; without it the loop above would pass on the
    // original alone.
    EXPECT_EQ(std::ranges::count(permits().permits, kWipers, &Permit::permitId), 2);
}

TEST_F(Permits, PurchaseNeedsThePriceAndTheLevelAndHappensOnce) {
    boot();
    const Ref<Permit> light = permits().GetPermit(kCabLight);
    light->gems = 5;
    light->minimumDriverLevel = 2;
    int purchases = 0;
    permits().purchaseCompleted.add([&] { ++purchases; });
    struct Attempt {
        int gems, level, gems_left;
    };
    // Against a price of 5 and level 2: 4 gems are too few, level 1 is too low, the third attempt
    // pays all 5, and the fourth takes nothing from the 9 because the permit is already owned.
    for (const auto [gems, level, gems_left] :
         {Attempt{4, 2, 4}, {5, 1, 5}, {5, 2, 0}, {9, 2, 9}}) {
        profile().availableGems = gems;
        profile().driverLevel = level;
        permits().PurchasePermit(light);
        EXPECT_EQ(profile().availableGems, gems_left);
    }
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(saved(kCabLight).state, PermitState::purchased);
}

TEST_F(Permits, CoinPricesFollowTheOldestGoodTripsOnceSixAreRecorded) {
    boot();
    profile().creditsData = {100, 200, 300, 400, 500};
    // Five recorded trips are one too few, so the recorded sums do not count yet and a factor of 2
    // gives a plain 100.
    EXPECT_EQ(PermitController::BaseCreditsDataCredits(2), 100);
    profile().creditsData.push_back(600);
    profile().availableCredits = 500;
    // High enough that the level cannot stop the purchase, which leaves the coin price as the
    // thing tested.
    profile().driverLevel = 50;
    permits().GetPermit(kWipers)->baseCreditValue = 2;
    permits().PurchasePermit(permits().GetPermit(kWipers));
    // With the sixth trip recorded the same factor gives 433, which leaves 67 of the 500.
    EXPECT_EQ(profile().availableCredits, 500 - 433);
}

TEST_F(Permits, FreePermitWaitsForItsLevelAndItsDependencies) {
    boot();
    const Ref<Permit> wipers = permits().GetPermit(kWipers);
    // Grants free permits that are due. The new player's level is still below what the wipers ask,
    // so nothing happens.
    permits().PermitCheckStatus();
    EXPECT_FALSE(wipers->owned());

    profile().driverLevel = wipers->minimumDriverLevel;
    // The level now suffices, but the cab light is not owned, so the wipers stay locked until it
    // is.
    wipers->dependency = {permits().GetPermit(kCabLight)};
    permits().PermitCheckStatus();
    EXPECT_FALSE(wipers->owned());

    permits().ChangeState(kCabLight, PermitState::purchased);
    permits().PermitCheckStatus();
    EXPECT_TRUE(wipers->owned());
}

TEST_F(Permits, OwnedContentIsAvailableOnlyOnceItIsOnTheDevice) {
    boot();
    const Ref<Permit> station = permits().GetPermit(catalogue().GetCityClassFromID(9)->permitId);
    permits().ChangeState(station->permitId, PermitState::purchased);
    const auto available = [] {
        return permits().GetAvailablePermitsByCategory(PermitCategory::Location);
    };
    EXPECT_THAT(available(), testing::Not(testing::Contains(station)));
    // Presence of the package file is what counts: these few bytes are no real package, yet the
    // station becomes available.
    files::write(*catalogue().routeMap().packageOf(1).cacheFile(), asBytes("cached"));
    EXPECT_THAT(available(), testing::Contains(station));
}

TEST_F(Permits, EveryShippedPermitResolvesAndIsNamedInEveryLanguage) {
    // Stored before boot so that the game starts in this language.
    SaveTextFile::SaveData(SaveGameEnum::OptionData, OptionsData{.language = 5});
    boot();
    for (const auto view : enumerators<CameraPermitType>()) {
        EXPECT_TRUE(permits().GetPermit(permitIdOf(view))) << nameOf(view);
    }
    for (const Ref<Permit>& permit : permits().permits) {
        SCOPED_TRACE(permit->name());
        for (const int id : permit->assetBundleId) EXPECT_TRUE(catalogue().GetAssetFromID(id));
        // Names of places and locomotives may read the same in each language, so they are left out
        // of the check for a translation.
        const bool has_proper_name = permit->permitCategory == PermitCategory::Location ||
                                     permit->permitCategory == PermitCategory::Loco;
        if (!has_proper_name) {
            // A result equal to the key means that no translation was found.
            EXPECT_NE(LocalizationManager::GetLocalizedValue(permit->name()), permit->name());
        }
    }
}

// What a modest career trip pays: a gem, another for two agendas, and some 300
// experience, with a gem for each level.
TEST_F(Permits, ModestDrivingEarnsEverythingAndTheFirstTripsEachBringSomething) {
    boot();
    int trips = 0;
    // The limit of 200 ends the loop if some permit can never be earned; the check after it then
    // fails.
    for (int xp = 0; ownedCount() < PlayerHistory::TotalPermit() && trips < 200; ++trips) {
        const int owned_before = ownedCount();
        profile().availableGems += 2;
        // Spends experience on levels, one gem each, and carries the rest over. On the first trip
        // 300 passes the bar of 150, leaving 150 at level 2, which is short of 300, so that trip
        // brings 3 gems in all.
        for (xp += 300; xp > 150 * profile().driverLevel; ++profile().availableGems) {
            xp -= 150 * profile().driverLevel++;
        }
        // Free permits come first, so one granted now can meet the dependency of a purchase on the
        // same trip.
        permits().PermitCheckStatus();
        for (const Ref<Permit>& permit : permits().permits) {
            if (permit->gems > 0 && PermitController::PermitDependency(permit)) {
                permits().PurchasePermit(permit);
            }
        }
        // The first eight trips must each add a permit; later ones may pass without any.
        EXPECT_TRUE(trips >= 8 || ownedCount() > owned_before) << "trip " << trips + 1;
    }
    EXPECT_LT(trips, 100);
}

}  // namespace
}  // namespace velmora
