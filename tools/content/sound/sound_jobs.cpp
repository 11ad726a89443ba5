/*
 * Declares two jobs that write the shared sounds. One renders the effects and adds the car sound
 * template that refers to them; the other speaks an announcement for every station of the routes.
 * In both, a wave first loses its highest notes and is then normalised, so that the peak holds for
 * what is finally written. File names come from soundFile, which the templates use as well.
 */
#include "content/sound/sound_jobs.h"

#include <fmt/format.h>

#include <functional>
#include <set>

#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "content/routes/plan/route_description.h"
#include "content/sound/recipes.h"
#include "content/sound/speech.h"
#include "content/sound/stock_sound.h"

namespace velmora {
namespace {

/// A sound and the peak that it is made to reach. The peaks balance the sounds against each
/// other, with the volumes that the game gives them, so that the whole mix stays below full scale.
struct Effect {
    // Part of the file name that templates look up through builtInSound, so a new name here has to
    // be changed there too.
    std::string name;
    std::function<Wave()> make;
    float peak;
    // Passed on to smoothTop, so that a loop is treated as one and its seam survives the filter.
    bool loops = false;
};

/// Above this, little is left of any sound: the cards that play them mirror it downwards.
constexpr float kHighestNote = 7500;

std::vector<Effect> effects() {
    std::vector<Effect> list{
        {"brake_squeal", brakeSqueal, 0.89f, true},
        {"diverging_route", divergingRoute, 0.3f, true},
        {"Bridge_Sound", bridge, 0.89f, true},
        {"tunnelSound_1", tunnel, 0.89f, true},
        {"GeneratorCar6", generator, 0.35f, true},
        {"doors", doors, 0.35f},
        {"pantograph", pantographMotor, 0.18f},
        {"pantograph_spark", pantographSpark, 0.3f},
        {"wipers", wipers, 0.22f, true},
        {"rain", rain, 0.22f, true},
        {"unlock_chime", unlockChime, 0.5f},
    };
    // The four bands here and the three ranges below must match kBands and kClickRanges, by which
    // the templates name their clips.
    for (int band = 0; band < 4; ++band) {
        // The band is captured by value, because the recipe is run after this loop has ended.
        list.push_back(
            {fmt::format("rolling_{}", band), [band] { return rolling(band); }, 0.28f, true});
    }
    for (int range = 0; range < 3; ++range) {
        list.push_back(
            {fmt::format("points_{}", range), [range] { return pointsClick(range); }, 0.3f});
    }
    for (int strike = 0; strike < 3; ++strike) {
        list.push_back(
            {fmt::format("thunder_{}", strike), [strike] { return thunder(strike); }, 0.42f});
    }
    return list;
}

void writeEffects(JobOutput& output) {
    Bundle bundle;
    for (const Effect& effect : effects()) {
        // Nothing is rendered until here; the list itself holds only functions.
        Wave sound = effect.make();
        smoothTop(sound, kHighestNote, effect.loops);
        bundle.addFile(soundFile(effect.name), sound.normalise(effect.peak).wavFile());
    }
    TemplateNode car_sound("CompartmentSoundManager");
    fillCarSound(car_sound);
    bundle.addTemplate("CompartmentSoundManager", car_sound);
    output.addBuiltIn(bundle);
}

std::string announcementOf(const std::string& station) {
    return fmt::format("{0}. This is {0}. Please stand clear of the platform edge.", station);
}

void writeAnnouncements(const std::vector<RouteDescription>& routes, JobOutput& output) {
    constexpr float kPeak = 0.7f;
    constexpr float kChimeLevel = 0.6f;
    constexpr float kBreath = 0.25f;
    Bundle bundle;
    std::set<int> done;
    // Made once and copied into each announcement. Chime and words are normalised apart, so that
    // the loudness of the one does not depend on the other.
    const Wave chime = stationChime().normalise(kChimeLevel);
    const auto announce = [&](const StationDescription& station) {
        // A station can appear in several routes. Its id decides: the first one met is spoken, and
        // later ones with the same id are skipped, even if their name differs.
        if (!done.insert(station.id).second) return;
        Wave words = speak(announcementOf(station.name));
        smoothTop(words, kHighestNote, false);
        Wave sound = chime;
        sound.append(Wave::silence(kBreath)).append(words.normalise(kPeak));
        bundle.addFile(announcementFile(station.id), softenEnds(sound, 0.01f).wavFile());
    };
    for (const RouteDescription& route : routes) {
        std::ranges::for_each(route.trunk, announce);
        // A route without a junction has no branches, and reading them would be undefined.
        if (!route.junction) continue;
        std::ranges::for_each(route.junction->left, announce);
        std::ranges::for_each(route.junction->right, announce);
    }
    output.addBuiltIn(bundle);
}

}  // namespace

std::string announcementFile(int station_id) {
    return soundFile(fmt::format("announcement_{}", station_id));
}

std::vector<Job> soundJobs(const ContentFolders& folders) {
    std::vector<Job> jobs;
    jobs.push_back(
        {.name = "sounds/effects", .inputs = {"tools/content/sound"}, .run = writeEffects});
    // The routes are read now, while the jobs are listed, and the job keeps its own copy. Bad
    // route files therefore show up here and not when the job runs.
    jobs.push_back({.name = "sounds/announcements",
                    .inputs = {"content/routes", "tools/content/sound"},
                    .run = std::bind_front(writeAnnouncements, readRoutes(folders.content()))});
    return jobs;
}

}  // namespace velmora
