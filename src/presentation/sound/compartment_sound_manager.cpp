/*
 * Turns a train's speed and a car's position into that car's rolling sound. Init finds the train's
 * sound manager and starts a routine; from then on Update shapes the speed bands while the routine
 * looks for a bridge or tunnel around the car. The two share isTrack: entering a zone clears it,
 * which keeps Update off the bands, and leaving sets it again. Zones enlist themselves in one
 * static list that the cars search.
 */
#include "presentation/sound/compartment_sound_manager.h"

#include "driving/game.h"
#include "network/assembly/rolling_stock.h"
#include "network/trains/physical_position.h"
#include "network/trains/train_controller.h"
#include "network/trains/train_point.h"
#include "platform/assets/component_type.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "presentation/sound/sound_data.h"
#include "presentation/sound/train_sound_manager.h"

namespace velmora {
namespace {

constexpr float kHeardSpeed = 0.01f;
constexpr float kBandFade = 0.25f;
constexpr float kZoneStart = 1;
constexpr float kZoneNear = 10;
constexpr float kZoneFar = 30;
constexpr float kGeneratorVolume = 0.5f;
constexpr float kGeneratorPitch = 1.5f;
constexpr float kGeneratorRange = 10;

Asset<AudioClip> clipAt(std::string_view path) {
    return resources::library().load<AudioClip>(fmt::format("sounds/{}.wav", path));
}

}  // namespace

VELMORA_COMPONENT(CompartmentSoundManager);
VELMORA_COMPONENT(SoundData);
VELMORA_COMPONENT(EngineSoundInfo);
VELMORA_COMPONENT(SoundObjectData);

void CompartmentSoundManager::Init() {
    const Object& body = *object().parent();
    // The way to the shared sound manager goes from the car's first reference point to its train,
    // and from there to the SoundData on the train's first car.
    const Ref<TrainPoint> front =
        body.component<PhysicalPosition>()->reference[0]->component<TrainPoint>();
    const Ref<TrainController> head = front->train();
    const auto& cars = head->object().component<TrainData>()->TrainPattern;
    trainSoundManager = cars.at(0)->object().component<SoundData>()->TrainSound;
    TrainSpeed = trainSoundManager->speed;
    Generator_Compartment();
    Bridge = addZoneLoop("Bridge_Sound");
    Tunnel = addZoneLoop("tunnelSound_1");
    IsMute = false;
    // Opens Update and OnEnable, which do nothing before this. It comes after the zone loops are
    // made, because the routine uses both without a null check.
    CompartSoundstart = 1;
    SpecialSound = startRoutine(OtherSounds());
}

void CompartmentSoundManager::Generator_Compartment() {
    const Ref<TrainLength> kind = object().parent()->component<TrainLength>();
    if (!kind || kind->CoachType != CoachModel::Generator) return;
    generator = object().add<AudioSource>();
    generator->clip = clipAt("GeneratorCar6");
    generator->loop = true;
    generator->play_on_enable = true;
    generator->volume = kGeneratorVolume;
    generator->pitch = kGeneratorPitch;
    generator->spatial_blend = 1;
    generator->max_distance = kGeneratorRange;
    generator->play();
}

AudioSource& CompartmentSoundManager::addZoneLoop(const char* clip) {
    AudioSource& loop = object().add<AudioSource>();
    loop.clip = clipAt(clip);
    // The loop is neither started nor audible yet; zonePass plays it and sets its volume.
    loop.volume = 0;
    loop.loop = true;
    loop.spatial_blend = 1;
    loop.min_distance = kZoneNear;
    loop.max_distance = kZoneFar;
    return loop;
}

void CompartmentSoundManager::Update() {
    if (CompartSoundstart != 1 || !trainSoundManager) return;
    TrainSpeed = trainSoundManager->speed;
    if (!isTrack || !trainSoundManager->active() || IsMute || trainSoundManager->isMute) return;
    // A quarter of full volume per second, so a band at 1 takes four seconds to fall silent.
    const float fade = timing::delta() * kBandFade;
    for (std::size_t i = 0; i < kBands && i < TrackSounds.size(); ++i) {
        AudioSource* band = TrackSounds[i].get();
        if (!band) continue;
        // Bands overlap: with the default ranges, a speed of 0.25 sounds the first and the third,
        // while the others fade.
        if (min.at(i) < TrainSpeed && TrainSpeed < max.at(i)) {
            // The position within the band, from 0 to 1. In the third band (0.2 to 0.4) a speed of
            // 0.3 gives 0.5, hence a pitch of 0.8 + 0.5 * 0.35 = 0.975.
            const float p = (TrainSpeed - min[i]) / (max[i] - min[i]);
            band->pitch = min_pitch.at(i) + p * (max_pitch.at(i) - min_pitch[i]);
            // The loudness factor is 0.9 at the bottom of the band, peaks at 1 where p is 0.3 and
            // falls to about 0.77 at the top.
            band->volume = (1 - std::abs(p / 3 - 0.1f)) * volume_map.at(i) * SoundFactor;
        } else {
            band->volume = std::max(band->volume - fade, 0.0f);
        }
    }
}

void CompartmentSoundManager::OnEnable() {
    if (CompartSoundstart != 1) return;
    // Being switched off stopped any zone loop, so the rolling is in charge until the next pass.
    isTrack = true;
    // The old routine is stopped first, so that two do not run zone passes side by side.
    SpecialSound.stop();
    SpecialSound = startRoutine(OtherSounds());
}

Routine CompartmentSoundManager::OtherSounds() {
    co_await seconds(kZoneStart);
    for (;;) {
        try {
            zonePass();
        } catch (const std::exception&) {
            // Such as before the drive's hub exists; the next frame tries again.
        }
        co_await nextFrame();
    }
}

void CompartmentSoundManager::zonePass() {
    const Vec3 here = object().position();
    const auto& zones = SoundObjectData::registered();
    const auto zone = std::ranges::find_if(
        zones, [&](const Ref<SoundObjectData>& each) { return each && each->contains(here); });
    if (zone == zones.end()) {
        AudioSource* playing = Bridge->isPlaying()   ? Bridge.get()
                               : Tunnel->isPlaying() ? Tunnel.get()
                                                     : nullptr;
        // Acts only on the way out of a zone: once the loop has stopped, later passes find nothing
        // playing and change nothing.
        if (playing != nullptr) {
            playing->stop();
            playing->volume = 0;
            isTrack = true;
        }
        return;
    }
    // The bands are silenced, not stopped, so Update can bring them back by volume alone.
    for (const Ref<AudioSource>& band : TrackSounds) {
        if (band) band->volume = 0;
    }
    AudioSource& loop = (*zone)->soundType == Sound_Type::Bridge ? *Bridge : *Tunnel;
    // Only the first pass in a zone starts the loop; later passes just adjust its volume and
    // pitch.
    if (!loop.isPlaying()) {
        isTrack = false;
        loop.play();
    }
    if (TrainSpeed > kHeardSpeed) {
        loop.volume = 1;
        // The pitch rises from 1 at the threshold to 1.4 at speed 1; a speed of 0.505 gives 1.2.
        loop.pitch = 1 + (TrainSpeed - kHeardSpeed) / (1 - kHeardSpeed) * 0.4f;
    } else {
        // A standing car is silent, but the loop plays on, so isTrack stays false and the bands do
        // not return.
        loop.volume = 0;
    }
}

std::vector<Ref<SoundObjectData>>& SoundObjectData::registered() {
    static std::vector<Ref<SoundObjectData>> zones;
    // Entries whose zone has been destroyed are dropped at each call, so the list does not keep
    // those of scenery that is gone.
    std::erase_if(zones, [](const Ref<SoundObjectData>& zone) { return !zone; });
    return zones;
}

bool SoundObjectData::contains(Vec3 point) const {
    // Tests the bounds of the zone's mesh, not its exact shape. A zone without a mesh renderer
    // contains no point.
    return _collid && _collid->bounds().contains(point);
}

// Looks up the renderer before joining the list, so a listed zone can be tested at once. Each call
// adds an entry, after waiting for the drive's input controller to exist.
Routine SoundObjectData::enlist() {
    _collid = object().component<MeshRenderer>();
    while (!Game::inputController) co_await nextFrame();
    registered().push_back(this);
}

}  // namespace velmora
