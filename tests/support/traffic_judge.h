#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {
class AITrainAssistant;
class Spline;
class TrainController;
}  // namespace velmora

namespace velmora::test {

/// Watches every train of whatever drive scene is running, far ones included. It judges from where
/// the coupling points are in space, and knows nothing of reservations.
class TrafficJudge : public Component {
public:
    struct Verdict {
        /// The most computer-driven trains seen at once, and their stops at platforms.
        int ai_trains = 0;
        int ai_arrivals = 0;
        /// Each pair of trains, and each train, counts once.
        int collisions = 0;
        int derailments = 0;
        int ai_red_passed = 0;
        /// Seconds that a train stood in one go for want of a path or before a red signal.
        float longest_player_wait = 0;
        float longest_ai_wait = 0;
        /// The longest that a computer-driven train went without arriving anywhere.
        float longest_ai_leg = 0;
        /// Of every head's position in every frame.
        std::uint64_t state_hash = 0;
    };

    /// A judge that lasts across scene loads.
    static TrafficJudge& appoint();

    const Verdict& verdict() const { return found; }

protected:
    void LateUpdate() override;

private:
    struct Watched {
        Ref<TrainController> train;
        Ref<AITrainAssistant> itinerary;
        /// The splines that the head has run over, and how many of them each car has.
        std::vector<Ref<Spline>> way;
        std::vector<std::size_t> car_progress;
        /// The head and the car points, as of the last look.
        std::vector<Vec3> points;
        std::vector<Ref<TrainController>> collided_with;
        bool derailed = false;
        bool at_platform = false;
        float waited = 0;
        float since_arrival = 0;
    };

    void meetNewTrains();
    void followWay(Watched& watched);
    void timeWaits(Watched& watched);
    void measureCars(Watched& watched);
    void checkOverlap(Watched& one, const Watched& other);
    void derail(Watched& watched);

    std::vector<Watched> trains;
    float since_look = 0;
    Verdict found;
};

}  // namespace velmora::test
