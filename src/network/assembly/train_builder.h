#pragma once

#include <string_view>
#include <vector>

#include "network/assembly/train_manager.h"
#include "network/network_types.h"

namespace velmora {

class TrainData;

/// Carries out one `TrainOrder`, car by car from the head back, and is then thrown away.
class TrainBuilder {
public:
    explicit TrainBuilder(const TrainOrder& train_order);

    /// Gives the head's object.
    Object& build();

private:
    std::vector<Ref<Object>> coachTemplates() const;
    void addLeadingEngine();
    void addSecondEngine();
    void addCoach(Object& model);

    Object& addBody(Object& model);
    Object& addPoint(std::string_view resource, TrackItemType kind);
    /// Adds the rear point of `body` and hangs the body between it and the point before.
    void couple(Object& body);
    void limitInteriors(Object& body);

    const TrainOrder& order;
    Direction direction;
    /// Where the point added last lies on the platform's track.
    double position;
    Ref<Object> last_point;
    Ref<TrainController> head;
    Ref<TrainData> data;
    /// The kinds of car of which one has kept its interior.
    std::vector<CoachModel> coachTypes;
};

}  // namespace velmora
