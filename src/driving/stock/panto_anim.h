#pragma once

#include <vector>

#include "driving/stock/train_of_car.h"
#include "platform/scene/component.h"

namespace velmora {

class Animation;
class AudioSource;

/// A pantograph. Each press steps through a cycle: the back one up, the front one up, both down.
class PantoAnim : public Component {
public:
    enum class _pos { Front, Back };
    enum class Moving { down, changing, up };

    /// The player has lowered the pantographs, so there is no traction.
    static inline bool isAvailable = false;

    /// Its clip runs from down to up in 0.367 s.
    Ref<Animation> anima;
    Ref<AudioSource> pantoAudio;
    Ref<AudioSource> spark;
    _pos area = _pos::Front;
    VELMORA_FIELDS(PantoAnim, anima, pantoAudio, spark, area);

    static void resetFlags() { isAvailable = false; }
    static bool anyMoving(Object& train);
    /// One press for every pantograph of a train; none while one of them moves.
    static void pressAll(Object& train);

private:
    void Start() override { startRoutine(raiseForComputer()); }
    Routine raiseForComputer();
    void PantoMovement();
    Routine move(bool raising);

    TrainOfCar train;
    Moving _moving = Moving::down;
    std::size_t pantobuttonPress = 0;
};

/// On each car that has pantographs.
class PantographData : public Component {
public:
    std::vector<Ref<PantoAnim>> panto;
    /// Where the camera watches the raising at the start of a trip from.
    Ref<Object> PantoCamera;
    VELMORA_FIELDS(PantographData, panto, PantoCamera);
};

}  // namespace velmora
