#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora {

class GameData;
class InputController;
class LoadRouteAssets;
class PathFinder;
class PlayerTrainManager;
class TimeData;
class TrackItem;
class TrainController;
class TrainManager;

enum class GameMode { playnow, custom_mode, express_mode, career_mode };

/// The registry of the trip, and the component that starts the drive scene's trains and
/// controllers. The handles into the scene go absent with it; the plain values outlive it.
class Game : public Component {
public:
    static inline Ref<GameData> gameData;
    static inline GameMode gamemode = GameMode::playnow;
    static bool inCareer() { return gamemode == GameMode::career_mode; }

    static inline Ref<Object> GameScene;
    static inline Ref<InputController> inputController;
    static inline Ref<TimeData> gameTimeData;
    static inline Ref<TrainManager> trainManager;
    static inline Ref<PathFinder> pathfinder;
    static inline Ref<LoadRouteAssets> loadRouteAsstes;
    /// Every computer-driven train has been built.
    static inline bool isInitialised = false;

    /// The head of the player's train.
    static inline Ref<Object> player;
    static inline Ref<PlayerTrainManager> playerTrainManager;
    /// The platform that this scene's drive starts from.
    static inline Ref<TrackItem> currentStation;
    /// The platform at the end of the player's path.
    static inline Ref<TrackItem> target_station;

    /// The drive scene is opened again for a leg on another route, at platform `platform_id`.
    static inline bool reLoadScene = false;
    static inline int platform_id = 0;
    /// The trip was started from the menu and is not counted yet.
    static inline bool RepeatGamePlay = true;
    static inline float masterVolume = 1;

    // Each throws while there is none.
    static GameData& trip() { return *gameData; }
    static InputController& hub() { return *inputController; }
    static TrainController& train();

    /// This drive scene carries on a trip that began on another route.
    static bool continuesTrip();
    /// The loading panel or a hint covers the drive, so that time then counts against nothing
    /// the player has to do.
    static bool covered();
    /// Gives up a drive that cannot start: says why, and goes back to the menu.
    static void abandonDrive(const std::string& reason);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine startDrive();
    Routine SpawnPlayer();
    Routine buildPlayerTrain();
    static Ref<TrackItem> choosePlatform();
    static void takePlayerTrain(Object& head);
    static void SoundInit();
};

}  // namespace velmora
