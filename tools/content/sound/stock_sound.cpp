/*
 * Hangs audio sources on the templates of cars and trains and gathers them in manager components.
 * Cars and trains refer to built-in clips by name, while addEngineSound renders a locomotive's own
 * engine and horn from its description and stores them on its shelf. The functions keep references
 * to earlier children while adding more, so they need addChild to leave existing nodes where they
 * are.
 */
#include "content/sound/stock_sound.h"

#include "content/frame/description.h"
#include "content/kit/template_node.h"
#include "content/sound/recipes.h"
#include "content/sound/synth.h"
#include "content/stock/model_shelf.h"

namespace velmora {
namespace {

// The numbers of rolling_N and points_N clips that sound_jobs.cpp writes; a higher count here
// would name files that do not exist.
constexpr int kBands = 4;
constexpr int kClickRanges = 3;

/// A source that nothing starts: it plays from the moment that it is enabled, and its volume
/// says how much is heard.
JsonFields governedLoop(const std::string& clip, float near, float far) {
    // It starts at volume 0, so it plays unheard until something raises the volume.
    return {{"clip", clip},           {"volume", 0},          {"loop", true},
            {"play_on_enable", true}, {"min_distance", near}, {"max_distance", far}};
}

// Without loop and play_on_enable, unlike governedLoop: this one waits to be triggered.
JsonFields once(const std::string& clip, float volume, float near, float far) {
    return {{"clip", clip}, {"volume", volume}, {"min_distance", near}, {"max_distance", far}};
}

}  // namespace

std::string soundFile(const std::string& name) {
    return "sounds/" + name + ".wav";
}

std::string builtInSound(const std::string& name) {
    return "builtin:" + soundFile(name);
}

// Serves both the shared built-in template and the manager that addCarSound puts into a car, so
// the two stay alike.
void fillCarSound(TemplateNode& manager) {
    JsonList bands;
    for (int band = 0; band < kBands; ++band) {
        TemplateNode& loop = manager.addChild("rolling" + std::to_string(band));
        loop.add("AudioSource",
                 governedLoop(builtInSound("rolling_" + std::to_string(band)), 4, 70));
        // The list's order is the band order, so an index into TrackSounds is a band number.
        bands.emplace_back(loop.reference());
    }
    manager.add("CompartmentSoundManager", {{"TrackSounds", bands}});
}

void addCarSound(TemplateNode& car) {
    TemplateNode& manager = car.addChild("CompartmentSoundManager");
    fillCarSound(manager);
    car.add("SoundData", {{"CompartmentSound", manager.reference()}});
}

// The manager comes from the caller, and the locomotive gets no more than a reference to it.
void addTrainSound(TemplateNode& locomotive, TemplateNode& manager) {
    TemplateNode& brake = manager.addChild("brake");
    brake.add("AudioSource", governedLoop(builtInSound("brake_squeal"), 4, 90));
    TemplateNode& diverging = manager.addChild("diverging");
    diverging.add("AudioSource", governedLoop(builtInSound("diverging_route"), 4, 90));
    JsonList clicks;
    for (int range = 0; range < kClickRanges; ++range) {
        TemplateNode& click = manager.addChild("points" + std::to_string(range));
        click.add("AudioSource", once(builtInSound("points_" + std::to_string(range)), 1, 4, 90));
        clicks.emplace_back(click.reference());
    }
    manager.add("TrainSoundManager", {{"brake_sound", brake.reference()},
                                      {"track_changed_sound", diverging.reference()},
                                      {"track_change_pass_sound", clicks}});
    locomotive.add("SoundData", {{"TrainSound", manager.reference()}});
}

void addEngineSound(TemplateNode& sound_object, const Description& file, ModelShelf& shelf) {
    const Description entry = file["sound"];
    // A misspelt or extra key is caught here instead of being passed over.
    entry.allowOnly({"base", "whine", "brightness", "horn", "pitch_factor"});
    // Any traction other than "electric" gets the diesel sound. The id serves as the seed, so that
    // locomotives with equal figures still differ in their noise, while each keeps its own from
    // one build to the next.
    EngineVoice voice{.electric = file.get<std::string>("traction") == "electric",
                      .base_hertz = entry.get<float>("base"),
                      .whine_hertz = entry.get<float>("whine"),
                      .brightness = entry["brightness"].within(0.0f, 1.0f),
                      .horn_hertz = entry.list<float>("horn"),
                      .seed = static_cast<std::uint64_t>(file.get<int>("id"))};
    // Checked before the costly rendering, and because a horn without notes would be a silent wave
    // to normalise.
    if (voice.horn_hertz.empty()) entry.fail("a horn needs at least one note");
    constexpr float kHighestNote = 7500;
    Wave running = voice.electric ? electricHum(voice) : dieselThrob(voice);
    // Comes before normalise, since taking away the top changes the peak. The flag says that this
    // wave is a loop.
    smoothTop(running, kHighestNote, true);
    Wave hooter = horn(voice);

    TemplateNode& engine = sound_object.addChild("engine");
    engine.add("AudioSource",
               {{"clip", shelf.file("engine.wav", running.normalise(0.5f).wavFile())},
                {"volume", 0.35f},
                {"loop", true},
                {"play_on_enable", true},
                {"min_distance", 4},
                {"max_distance", 110}});
    TemplateNode& horn_source = sound_object.addChild("horn");
    horn_source.add(
        "AudioSource",
        {{"clip", shelf.file("horn.wav", hooter.normalise(0.55f).wavFile())}, {"min_distance", 6}});
    sound_object.add("EngineSoundInfo", {{"engineClip", engine.reference()},
                                         {"hornClip", horn_source.reference()},
                                         {"pitch_factor", entry.get<float>("pitch_factor")}});
}

}  // namespace velmora
