/*
 * Turns the state of one train into sound. soundTrain sets up the leading car's manager through
 * Init, then the other cars' own, and ties a computer-driven train to its driver's events. From
 * then on Update turns speed and levers into volumes and pitches, while two chains of routines run
 * beside it: one looks for the next points and sounds them as the head meets them, the other
 * chooses which cars are heard. Clicks start at full volume and fade through soundFade. The
 * player's lone engine gets neither chain.
 */
#include "presentation/sound/train_sound_manager.h"

#include <algorithm>
#include <charconv>

#include "core/trip/game_data.h"
#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "network/assembly/rolling_stock.h"
#include "network/computer/ai_train_manager.h"
#include "network/paths/train_path_finder.h"
#include "network/track/connecting_track.h"
#include "network/track/track_item.h"
#include "network/trains/physical_position.h"
#include "network/trains/train_controller.h"
#include "platform/assets/component_type.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/spline/spline.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/sound/compartment_sound_manager.h"
#include "presentation/sound/sound_data.h"

namespace velmora {
namespace {

/// Track units a second for each unit of `speed`.
constexpr float kSpeedScale = 0.205f * 200;
constexpr float kHeardSpeed = 0.01f;
constexpr float kLeverAtRest = 0.01f;
/// `current_speed` below which points are not heard.
constexpr float kSlowestClick = 2;
constexpr float kFadePerFrame = 30;
constexpr std::array kClickFades{0.01f, 0.03f, 0.06f};
constexpr float kDivergingFade = 0.01f;
constexpr float kDivergingHold = 0.4f;
// Only a starting value: soundHorn and AIsoundHorn each set their own volume before they play.
constexpr float kHornVolume = 0.4f;
constexpr float kHornRange = 100;
constexpr float kComputerHornVolume = 3;
constexpr float kFirstChoice = 0.2f;
constexpr float kChoicePause = 0.3f;
constexpr float kMutedCarLingers = 1;
constexpr float kInteriorSoundFactor = 0.7f;

struct HornMix {
    float volume;
    float pitch;
};
constexpr HornMix kExteriorHorn{0.9f, 0.8f};
constexpr HornMix kInteriorHorn{0.5f, 1};

/// From the click table: the range of |current_speed| that each source is played in, and its
/// pitch as `base + step × |(speed − centre) ÷ spread|`.
struct ClickRange {
    float above;
    float up_to;
    std::size_t source;
    float base, step, centre, spread;
};
// The first two ranges share source 0 and differ only in pitch, so three sources cover four
// ranges.
constexpr std::array<ClickRange, 4> kClickRanges{{
    {2, 6, 0, 0.8f, 0.5f, 0.1f, 4.9f},
    {6.1f, 14, 0, 1.0f, 0.5f, 5, 8},
    {14.1f, 22, 1, 0.5f, 0.5f, 13, 8},
    {22.1f, 40, 2, 0.4f, 0.4f, 21, 19},
}};

// Decides the horn's mix. The driver's category holds angles both inside and outside the cab, so
// there the kind of angle settles it; with no angle reported yet, the driver counts as inside.
bool heardFromOutside(CameraCategory category, std::optional<CameraPermitType> angle) {
    using enum CameraPermitType;
    switch (category) {
        case CameraCategory::Exterior:
        case CameraCategory::Environment:
        case CameraCategory::Station: return true;
        case CameraCategory::Driver: {
            if (!angle) return false;
            const CameraPermitType kind = *angle;
            return kind == Front || kind == Pantograph || kind == EngineSide || kind == Reverse;
        }
        case CameraCategory::Passenger: return false;
    }
    return false;
}

// Null both when the car has no SoundData and when its SoundData names no manager, so callers need
// a single check.
Ref<CompartmentSoundManager> carSound(const Object& car) {
    const Ref<SoundData> data = car.component<SoundData>();
    return data ? data->CompartmentSound : nullptr;
}

}  // namespace

VELMORA_COMPONENT(TrainSoundManager);

// Needs a head whose TrainData is already filled. Init comes before the driver's events are tied
// on, because nearnessChanged walks the compartments that Init collects.
void TrainSoundManager::soundTrain(const Object& head) {
    const auto& cars = head.component<TrainData>()->TrainPattern;
    if (cars.empty()) return;
    const Ref<SoundData> lead = cars.front()->object().component<SoundData>();
    if (!lead || !lead->TrainSound) return;
    TrainSoundManager& train = *lead->TrainSound;
    train.Init();
    for (std::size_t i = 1; i < cars.size(); ++i) {
        if (const Ref<CompartmentSoundManager> car = carSound(cars[i]->object())) car->Init();
    }
    if (const Ref<AITrainManager> driver = head.component<AITrainManager>()) {
        driver->soundActiveChanged.add(&train,
                                       [&train](bool near) { train.nearnessChanged(near); });
        driver->hornSounded.add(&train, [&train] { train.AIsoundHorn(); });
        // A driver that is out of range already is dealt with at once, without waiting for its
        // event to fire.
        if (!driver->soundActive) train.nearnessChanged(false);
    }
}

void TrainSoundManager::OnEnable() {
    if (TrainSoundstart != 1 || isEngine) return;
    // Coming back near the camera restarts only the choice of cars.
    if (std::exchange(starts_on_enable, false)) startRoutine(FindingConnectingTrack());
    startRoutine(refreshSoundManagers());
}

// The cars' sound objects are switched along with the manager's own, since they sit on the cars.
// On return they all come on together, and the next findNearbyObject pass narrows them down again.
void TrainSoundManager::nearnessChanged(bool near) {
    if (near) {
        object().setActive(true);
    } else {
        stopRoutines();
        object().setActive(false);
    }
    for (const Ref<Object>& car : compartments) {
        if (!car) continue;
        if (const Ref<CompartmentSoundManager> sound = carSound(*car))
            sound->object().setActive(near);
    }
}

// Meant to run once for a train: compartments is appended to, so a second call would list the cars
// twice. The object's parent must carry the PhysicalPosition whose first reference is the head.
void TrainSoundManager::Init() {
    isEngine = false;
    const Object& head = *object().parent()->component<PhysicalPosition>()->reference[0];
    if (const Ref<Object> power = head.findChild("EnginePower(Clone)")) {
        if (const Ref<Object> info = power->findChild("EngineSoundObject")) {
            engineSoundInfo = info->component<EngineSoundInfo>();
        }
    }
    trainController = head.component<TrainController>();
    trainpathfinder = trainController->pathFinder;
    const auto& cars = head.component<TrainData>()->TrainPattern;

    // A lone engine leaves compartments empty and starts no routines, so it has neither clicks nor
    // a choice of cars; the engine, brakes and horn still work through Update and the horn
    // methods.
    if (trainController->isPlayer && Game::gameData && Game::trip().is_OnlyEngine) {
        isEngine = true;
    } else {
        for (std::size_t i = 1; i < cars.size(); ++i) compartments.emplace_back(cars[i]->object());
    }
    // findNearbyObject writes distances by car index, so this must stay as long as compartments.
    distance.resize(compartments.size());
    duplicateDistacne.resize(compartments.size());

    // Without this package the engine and the horn may stay null, which Update and the horn
    // methods test for.
    if (engineSoundInfo) {
        engineSoundInfo->object().setParent(object());
        engineSoundInfo->object().setLocalPosition(Vec3(0));
        engine = engineSoundInfo->engineClip;
        if (engineSoundInfo->hornClip) {
            hornSound = engineSoundInfo->hornClip;
            hornSound->volume = kHornVolume;
            hornSound->max_distance = kHornRange;
        }
    }
    if (!isEngine) {
        if (cars.size() > 1) findCompartmentPoint = cars[1]->object();
        if (active()) {
            startRoutine(FindingConnectingTrack());
            startRoutine(refreshSoundManagers());
        } else {
            starts_on_enable = true;
        }
    }
    if (trainController->isPlayer && Game::inputController && Game::hub().cameraController) {
        Game::hub().cameraController->angleChanged.add(
            this, [this](const AngleClass& angle) { angleChanged(angle); });
    }
    // Set last: Update and OnEnable do nothing until it is 1, so neither works on half-filled
    // references.
    TrainSoundstart = 1;
}

void TrainSoundManager::Update() {
    if (TrainSoundstart != 1) return;
    // The scale comes to 41, so a current_speed of 20.5 gives 0.5, and running backwards sounds
    // the same as forwards. This must precede followLevers, which replaces the value for a
    // computer-driven train.
    speed = std::abs(trainController->current_speed / kSpeedScale);
    followLevers();
    if (!isMute) {
        if (trainController->isPlayer && engine && engineSoundInfo) {
            const EngineSoundInfo& info = *engineSoundInfo;
            // With the default factors, full throttle gives a volume of 0.2 + 1 ÷ 3, about 0.53,
            // and a pitch of 0.9 + 0.05 = 0.95.
            engine->volume = info.min_volume + throttle * info.volume_factor / 3;
            engine->pitch = info.min_pitch + throttle * info.pitch_factor * 0.05f;
        }
        if (brake_sound) {
            // Runs from 0 at the slowest heard speed to 1 at speed 1, where full braking gives a
            // volume of 0.35 and a pitch of 0.8. At or below the slowest heard speed the volume is
            // 0 and the pitch is left alone.
            const float share = (speed - kHeardSpeed) / (1 - kHeardSpeed);
            brake_sound->volume = speed > kHeardSpeed ? braking * (0.01f + share * 0.34f) : 0;
            if (speed > kHeardSpeed) brake_sound->pitch = 0.7f + share * 0.1f;
        }
    }
    // Any volume above zero counts, so raising a source's volume is all that is needed to have
    // soundFade take it over from the next Update.
    const bool fading = std::ranges::any_of(track_change_pass_sound,
                                            [](const Ref<AudioSource>& click) {
                                                return click && click->volume > 0;
                                            }) ||
                        (track_changed_sound && track_changed_sound->volume > 0);
    if (fading) soundFade();
}

// When the controls are missing or the computer's driver is not sounding, it returns early and the
// last throttle and braking stay in force.
void TrainSoundManager::followLevers() {
    if (trainController->isPlayer) {
        if (!Game::inputController || !Game::hub().drivingControls) return;
        const DrivingController& levers = *Game::hub().drivingControls;
        throttle = levers.accCounterTranslation();
        const float brake = levers.brakeCounterTranslation();
        // Readings up to 0.01 count as released, so a lever that is almost home makes no brake
        // noise.
        braking = brake > kLeverAtRest ? brake : 0;
    } else if (const Ref<AITrainManager> driver =
                   trainController->object().component<AITrainManager>()) {
        // The computer's driver feeds its own speed and brakes.
        if (!driver->soundActive) return;
        speed = std::abs(driver->speed) / 200;
        braking = driver->braking;
    }
}

// Lowers whatever is sounding by one frame's step. Below a current_speed of 2 everything is cut to
// zero at once instead of fading.
void TrainSoundManager::soundFade() {
    const float v = std::abs(trainController->current_speed);
    const float step = timing::delta() * kFadePerFrame;
    if (v >= kSlowestClick) {
        if (!trainController->is_connecting_spline) iscrossedConnecting = false;
        for (std::size_t i = 0; i < track_change_pass_sound.size() && i < kClickFades.size(); ++i) {
            AudioSource* click = track_change_pass_sound[i].get();
            if (click && click->volume != 0) click->volume -= step * kClickFades[i];
        }
        if (track_changed_sound && track_changed_sound->volume != 0) {
            track_changed_sound->volume -= step * kDivergingFade;
            // While the head is still on the connecting track, the sound drops from 1 to just
            // under 0.5 and is then put back to 0.4 on every frame, which makes a steady level.
            // Once iscrossedConnecting is cleared, it fades on to zero.
            if (track_changed_sound->volume < 0.5f && iscrossedConnecting) {
                track_changed_sound->volume = kDivergingHold;
            }
        }
    } else {
        for (const Ref<AudioSource>& click : track_change_pass_sound) {
            if (click) click->volume = 0;
        }
        if (track_changed_sound) track_changed_sound->volume = 0;
    }
    // A faded click has to be stopped as well as silent: clickPlaying asks whether a source is
    // playing, and interactionSound refuses to start another until none is.
    for (const Ref<AudioSource>& click : track_change_pass_sound) {
        if (click && click->volume <= 0) {
            click->volume = 0;
            click->stop();
        }
    }
    if (track_changed_sound)
        track_changed_sound->volume = std::max(track_changed_sound->volume, 0.0f);
}

// One pass of the search for points. It ends either by waiting for trackItemCrossed, when
// ConnectingTrackSound starts the next pass, or by handing over to OppositeConnectingTrack, which
// does the same. A pass must always lead to another, or the clicks stop for good.
Routine TrainSoundManager::FindingConnectingTrack() {
    const std::size_t slot = slotOf(TrackItemType::trackchange);
    while (!trainController->track_item[slot]) co_await nextFrame();
    const Ref<TrackItem> points = trainController->track_item[slot];
    findDistance(points->object());
    distancetoconnecting = static_cast<float>(difference);

    const Ref<ConnectingTrack> connecting = points->connectingTrack();
    // The end of the track found by findDistance picks the direction to compare with. A match
    // means waiting for the crossing itself; otherwise the distance to the points is watched
    // instead.
    if (connecting && trainController->direction ==
                          connecting->directionCompatible.at(static_cast<std::size_t>(index))) {
        // The flag keeps a second pass from adding the handler twice, which would sound one
        // crossing twice.
        if (!std::exchange(subscribed, true)) {
            trainpathfinder->trackItemCrossed.add(
                this, [this](Ref<TrackItem> item) { ConnectingTrackSound(item); });
        }
        co_return;
    }
    if (!OldTrackItem) {
        co_await nextFrame();
        startRoutine(OppositeConnectingTrack());
    } else if (points == OldTrackItem) {
        // These points have clicked already. The pause limits the repeated search to one pass a
        // frame until the slot holds other points.
        co_await nextFrame();
        startRoutine(FindingConnectingTrack());
    } else {
        startRoutine(OppositeConnectingTrack());
    }
}

// Leaves its results in index and difference. Points named as number 0 are at the start of the
// spline: index 0 and the length of the first segment. Any other name gives index 1 and the length
// of the segment before the points.
void TrainSoundManager::findDistance(const Object& points) {
    const std::string& name = points.name;
    const Ref<Spline> spline = points.parent() ? points.parent()->component<Spline>() : nullptr;
    int number = -1;
    if (name.size() > 2 && name.starts_with("CP")) {
        const auto digits = std::string_view(name).substr(2);
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Text after the digits, as in "CP3x", voids the number; it then counts as not being the
        // first point, with a length of 0.
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size()) number = -1;
    }
    float length = 0;
    if (number == 0) {
        index = 0;
        if (spline) length = spline->curve().segmentLength(0);
    } else {
        index = 1;
        // The point before the last one starts the end segment.
        const std::string previous =
            number > 0 ? fmt::format("CP{:0{}}", number - 1, name.size() - 2) : std::string();
        // The previous name keeps the width of this one: "CP007" looks for "CP006", and "CP10" for
        // "CP09". Without that child, or with a number beyond the curve's segments, the length
        // stays 0.
        if (number > 0 && spline && points.parent()->findChild(previous) &&
            number - 1 < spline->curve().segmentCount()) {
            length = spline->curve().segmentLength(number - 1);
        }
    }
    // The fraction is dropped, so a segment of 12.7 becomes 12.
    difference = static_cast<int>(length);
}

// Checks every few frames whether the head has come within the end segment's length of the points,
// and clicks when it has. The slot is read again after the wait because it may have changed or
// emptied.
Routine TrainSoundManager::OppositeConnectingTrack() {
    co_await frames(2);
    const Ref<TrackItem> points = trainController->track_item[slotOf(TrackItemType::trackchange)];
    if (points && distancetoconnecting >
                      std::abs(points->track_position - trainController->current_position)) {
        // Remembered even when the train is too slow to click, so the same points are not tried
        // again on the next pass.
        OldTrackItem = points;
        interactionSound();
    }
    startRoutine(FindingConnectingTrack());
}

// Handles one crossing, then drops its own subscription and begins a new search. Items other than
// points make no sound but still go through that restart.
void TrainSoundManager::ConnectingTrackSound(Ref<TrackItem> item) {
    if (!active()) {
        // A far train is not heard, and its search has stopped with it.
        trainpathfinder->trackItemCrossed.remove(this);
        subscribed = false;
        return;
    }
    if (item && item->is(TrackItemType::trackchange)) {
        const Ref<Object> parent = item->object().parent();
        if (trainController->is_connecting_spline) {
            ConnectingParent = parent;
            iscrossedConnecting = true;
            startRoutine(trackChangeSoundOff());
        } else {
            // Leaving the connecting track crosses points too. When they hang under a parent with
            // the same name as on entry, the click is left out; a missing parent on either side
            // lets it sound.
            if (!ConnectingParent || !parent || ConnectingParent->name != parent->name) {
                interactionSound();
            }
            iscrossedConnecting = false;
        }
    }
    trainpathfinder->trackItemCrossed.remove(this);
    subscribed = false;
    startRoutine(FindingConnectingTrack());
}

bool TrainSoundManager::clickPlaying() const {
    return std::ranges::any_of(track_change_pass_sound, [](const Ref<AudioSource>& click) {
        return click && click->isPlaying();
    });
}

// Starts at most one click, and leaves one that is still ringing to finish. Below the slowest
// speed it silences the sources instead.
void TrainSoundManager::interactionSound() {
    if (clickPlaying()) return;
    const float v = std::abs(trainController->current_speed);
    if (v < kSlowestClick) {
        for (const Ref<AudioSource>& click : track_change_pass_sound) {
            if (click) click->volume = 0;
        }
        return;
    }
    const auto range = std::ranges::find_if(
        kClickRanges, [v](const ClickRange& each) { return v >= each.above && v <= each.up_to; });
    // Exactly 2, the gaps between the ranges and above 40 play nothing.
    if (range == kClickRanges.end() || v == kSlowestClick) return;
    if (range->source >= track_change_pass_sound.size()) return;
    AudioSource* click = track_change_pass_sound[range->source].get();
    if (!click) return;
    click->volume = 1;
    // The range was picked by current_speed, but this uses the scaled speed: at a current_speed of
    // 20.5 the third range applies and speed is 0.5, so the pitch is 0.5 + 0.5 × 12.5 ÷ 8, about
    // 1.28.
    click->pitch = range->base + range->step * std::abs((speed - range->centre) / range->spread);
    click->play();
}

// Raises the diverging sound, once the head has left the end segment that findDistance measured.
// The pitch is fixed on entry, from the speed at the crossing.
Routine TrainSoundManager::trackChangeSoundOff() {
    if (!track_changed_sound) co_return;
    track_changed_sound->pitch = speed + 0.5f;
    const TrainController& head = *trainController;
    if (index == 0) {
        while (head.current_position <= distancetoconnecting) co_await nextFrame();
    } else {
        // Counted from the far end: on a track of 500 with a distance of 40, it waits while the
        // position is 460 or more. Losing the current track also ends the wait.
        while (head.current_track &&
               head.current_position >= head.current_track->length() - distancetoconnecting) {
            co_await nextFrame();
        }
    }
    track_changed_sound->volume = 1;
}

Routine TrainSoundManager::refreshSoundManagers() {
    co_await seconds(kFirstChoice);
    for (;;) {
        if (Camera::main()) findNearbyObject();
        co_await seconds(kChoicePause);
    }
}

void TrainSoundManager::findNearbyObject() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || compartments.empty()) return;
    const Vec3 ears = camera->object().position();
    for (std::size_t i = 0; i < compartments.size(); ++i) {
        distance[i] = compartments[i] ? glm::distance(ears, compartments[i]->position()) : 0;
    }
    // The sorted copy yields the two smallest distances, while the original keeps train order so
    // that an index still names its car.
    duplicateDistacne = distance;
    std::ranges::sort(duplicateDistacne);
    min1 = duplicateDistacne.front();
    const bool alone = Game::gameData && Game::trip().is_OnlyEngine;
    const bool double_headed = Game::gameData && Game::trip().is_DoubleEngine;
    // A train of one car has no second-nearest one.
    const bool has_second = duplicateDistacne.size() > 1;
    if (!alone && has_second) min2 = duplicateDistacne[1];

    for (std::size_t i = 0; i < compartments.size(); ++i) {
        if (!compartments[i]) continue;
        const Ref<CompartmentSoundManager> car = carSound(*compartments[i]);
        if (!car) continue;
        // Exact comparison works because min1 and min2 are copies of these same values. Cars at
        // equal distances all match.
        const bool nearest = distance[i] == min1;
        const bool second = has_second && distance[i] == min2 && (double_headed || !alone);
        if (nearest || second) {
            car->object().setActive(true);
            car->IsMute = false;
        } else if (active()) {
            // The pause before switching off needs a routine, which an inactive manager cannot
            // run; a new camera angle can bring a call here at such a time.
            car->IsMute = true;
            startRoutine(turnOffSound(car->object()));
        }
    }
}

// Each pass starts another of these for a car that is still muted, so the first to finish does the
// work and later ones leave at the activeSelf test.
Routine TrainSoundManager::turnOffSound(Ref<Object> car_sound) {
    co_await seconds(kMutedCarLingers);
    if (!car_sound || !car_sound->activeSelf()) co_return;
    // A car that was chosen again in the meantime keeps sounding.
    const Ref<CompartmentSoundManager> car = car_sound->component<CompartmentSoundManager>();
    if (car && car->IsMute) car_sound->setActive(false);
}

void TrainSoundManager::angleChanged(const AngleClass& angle) {
    // Kept before the early return, because a lone engine's horn also needs the angle for its mix.
    current_angle = angle.angle;
    if (isEngine) return;
    findNearbyObject();
    if (!findCompartmentPoint) return;
    if (const Ref<CompartmentSoundManager> second = carSound(*findCompartmentPoint)) {
        // Only the second car's rolling is damped, to 0.7, while the camera is at an interior
        // angle.
        second->SoundFactor = angle._State == ExteriorState::OFF ? kInteriorSoundFactor : 1;
    }
}

void TrainSoundManager::soundHorn() {
    if (!hornSound) return;
    const CameraController* cameras =
        Game::inputController ? Game::hub().cameraController.get() : nullptr;
    const CameraCategory category = cameras ? cameras->currentCategory : CameraCategory::Driver;
    // Outside the passenger view each press starts the horn afresh; in it, a horn that is already
    // sounding is left to run on unchanged.
    if (category != CameraCategory::Passenger) {
        const HornMix mix =
            heardFromOutside(category, current_angle) ? kExteriorHorn : kInteriorHorn;
        hornSound->volume = mix.volume;
        hornSound->pitch = mix.pitch;
        hornSound->play();
    } else if (!hornSound->isPlaying()) {
        hornSound->volume = kInteriorHorn.volume;
        hornSound->pitch = kInteriorHorn.pitch;
        hornSound->play();
    }
}

void TrainSoundManager::stopHorn() {
    if (hornSound && hornSound->isPlaying()) hornSound->stop();
}

// An inactive manager ignores the greeting, so a far train stays silent.
void TrainSoundManager::AIsoundHorn() {
    if (!active() || !hornSound) return;
    hornSound->volume = kComputerHornVolume;
    hornSound->play();
}

}  // namespace velmora
