/*
 * Clears earlier notifications, then requests two permit reminders, one and three days ahead in
 * seconds (3 × 86400 = 259200), through the facade's static calls.
 */
#include "services/notifications.h"

namespace velmora {
namespace {

constexpr int kOneDay = 86400;
constexpr int kThreeDays = 259200;

}  // namespace

void LocalNotification::pushNotification() {
    PushNotification::clearAllNotifications();
    PushNotification::scheduleNotification("Brellan", "Unlock Your Permit ", kOneDay);
    PushNotification::scheduleNotification("Brellan ", "Unlock Your Permit Waiting", kThreeDays);
}

}  // namespace velmora
