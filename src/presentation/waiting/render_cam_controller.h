#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class AITrainManager;
class Canvas;
class Image;
class Text;
class TrackItem;

/// The card of one train that the player waits for.
struct TrainWaitCardData {
    Ref<Object> container;
    Ref<Image> trainImage;
    Ref<Text> train;
    Ref<Text> station;
    Ref<Text> distance;
    /// Its train was once too far from its station to show; it stays hidden until the overlay
    /// closes.
    bool farAway = false;
};

/// The train-wait overlay: while the player stands at a red signal, it takes the place of the
/// controls and shows the trains that are in the way. It lives in the hub.
class RenderCamController : public Component {
public:
    /// True as the overlay opens, false as it closes.
    Event<bool> renderCamEvent;
    bool isRenderCamActive = false;

    void layOut();
    void Inititalize();
    /// Watches the way out of a station, once the train has started to search for a path.
    void RenderCamNoPathFunc();
    /// Watches a signal that the display shows as red.
    void SignalRendercamConditionFunc(Ref<TrackItem> signal);

private:
    Routine RenderCamNoPathRoutine();
    Routine SignalRendercamConditionRoutine(Ref<TrackItem> signal);
    void RenderCamSignalFunc(Ref<TrackItem> signal);
    Routine DependentTrainDisplayRoutine(Ref<TrackItem> signal);
    void StoreDependentTrain();
    void SetActiveCard();
    void setOpen(bool open);

    Ref<Canvas> container;
    /// Card i belongs to awaited train i; trains beyond the cards get none.
    std::vector<TrainWaitCardData> trainwaitCard;
    std::vector<Ref<AITrainManager>> dependantTrainsList;
    RoutineHandle station_watch;
    RoutineHandle signal_watch;
    RoutineHandle display;
};

}  // namespace velmora
