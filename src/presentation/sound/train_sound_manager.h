#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "progression/permits/permit_types.h"

namespace velmora {

class AngleClass;
class AudioSource;
class EngineSoundInfo;
class TrackItem;
class TrainController;
class TrainPathFinder;

/// The sound of one train, on its locomotive's child "trainsoundmanager": the engine, the brakes,
/// the points that the head runs over, and the horn. It also chooses the two cars whose rolling
/// is heard. It lives with the train.
class TrainSoundManager : public Component {
public:
    /// The speed as sound sees it: km/h ÷ 200.
    float speed = 0;
    /// 0 to 1; only the player's train has one.
    float throttle = 0;
    /// 0 to 1.
    float braking = 0;
    /// Holds the engine and the brakes as they are, and the cars' rolling with them.
    bool isMute = false;
    Ref<AudioSource> brake_sound;
    Ref<AudioSource> track_changed_sound;
    /// One for each range of speed.
    std::vector<Ref<AudioSource>> track_change_pass_sound;
    VELMORA_FIELDS(TrainSoundManager, isMute, brake_sound, track_changed_sound,
                   track_change_pass_sound);

    Ref<AudioSource> engine;
    Ref<AudioSource> hornSound;
    Ref<EngineSoundInfo> engineSoundInfo;
    Ref<TrainController> trainController;
    Ref<TrainPathFinder> trainpathfinder;
    /// The cars after the first, in train order.
    std::vector<Ref<Object>> compartments;

    /// Sets up the sound of a built train: its locomotive's manager, then every other car's. A
    /// computer-driven train's sound then follows its driver's nearness to the camera.
    static void soundTrain(const Object& head);

    /// Once the train's cars exist.
    void Init();
    /// The player's horn button, pressed and let go.
    void soundHorn();
    void stopHorn();
    /// A computer-driven train greets the camera.
    void AIsoundHorn();
    /// Keeps choosing the sounding cars; runs until the object is deactivated.
    Routine refreshSoundManagers();
    /// Lets the one or two cars nearest to the camera sound, and mutes the others.
    void findNearbyObject();
    /// While facing points lie ahead: the head has passed an item.
    void ConnectingTrackSound(Ref<TrackItem> item);

private:
    void Update() override;
    void OnEnable() override;
    void followLevers();
    void soundFade();
    Routine FindingConnectingTrack();
    Routine OppositeConnectingTrack();
    void findDistance(const Object& points);
    void interactionSound();
    Routine trackChangeSoundOff();
    Routine turnOffSound(Ref<Object> car_sound);
    void angleChanged(const AngleClass& angle);
    void nearnessChanged(bool near);
    bool clickPlaying() const;

    std::vector<float> distance;
    std::vector<float> duplicateDistacne;
    float min1 = 0;
    float min2 = 0;
    Ref<Object> findCompartmentPoint;
    float distancetoconnecting = 0;
    int TrainSoundstart = 0;
    bool isEngine = false;
    int index = 0;
    int difference = 0;
    bool iscrossedConnecting = true;
    Ref<Object> ConnectingParent;
    Ref<TrackItem> OldTrackItem;
    /// The kind of the player's last camera angle, for the horn's mix.
    std::optional<CameraPermitType> current_angle;
    bool subscribed = false;
    /// Set up while its object was inactive: its routines wait for it to come on.
    bool starts_on_enable = false;
};

}  // namespace velmora
