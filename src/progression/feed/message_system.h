#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "driving/drive_panel.h"
#include "progression/feed/message.h"

namespace velmora {

class Canvas;
class Image;
class Text;

/// One of the feed's reusable cards.
struct MessageCard {
    Ref<Object> container;
    Ref<Text> messageText;
    Ref<Image> messageSymbol;
    /// Nothing while the card is free.
    std::optional<MessageId> messageIndex;
    float expiry = 0;

    void hide();
};

/// The driving screen's feed of short cards, and the banner with the timetable's next goal. It
/// lives in the hub.
class MessageSystem : public DrivePanel {
public:
    void layOut();
    void init();

    /// Does nothing while a card shows that message.
    void messageQueue(MessageId id);
    /// Takes its card away; copies that still wait are shown later.
    void messageDequeue(MessageId id);
    void reportArrival(const std::string& station, int platform);
    /// Takes every card away and puts the feed out of sight for the rest of the drive.
    void closeFeed();
    /// Shows the feed again, unless a pause or the train-wait overlay hides it.
    void reopen();

    /// Shows when the train is due at its next stop, or else when it is to leave this one.
    void AgendaTaskController(bool is_arrival);
    static void TaskCompletedCount();

private:
    void Update() override;
    void refreshVisibility() override;
    void StationStopEventFired(bool isStopped) override;
    Routine LookForIncomingMessages();
    void display(MessageId id, MessageCard& card);
    Routine newTaskRoutine(std::string task);

    Ref<Canvas> container;
    std::vector<MessageCard> activeCards;
    std::deque<MessageId> queue;
    std::string arrival_phrase;
    RoutineHandle polling;
    bool closed = false;

    Ref<Object> taskContainer;
    Ref<Object> completedTick;
    Ref<Text> taskLabel;
    Ref<Text> taskCurrent;
    Ref<Image> taskIcon;
    RoutineHandle banner;
};

}  // namespace velmora
