#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

/// The reminders to unlock a permit. The facade below schedules nothing, so none is shown.
class LocalNotification : public Component {
public:
    void pushNotification();
};

/// The platform's notifications, as far as the game uses them: not at all on this platform.
class PushNotification : public Component {
public:
    /// The id of the notification that opened the game.
    Event<int> openNotificationEvent;

    static void clearAllNotifications() {}
    /// Returns the notification's id; 0, as nothing is scheduled.
    static int scheduleNotification(const std::string&, const std::string&, int) { return 0; }
    void checkIfOpenedViaNotification() {}
    void OnNotificationIdLoaded(int id) {
        if (!openNotificationEvent.empty()) openNotificationEvent(id);
    }
};

}  // namespace velmora
