/*
 * Moves a game's reminders out of the night and ties each generator to the local push system. Both
 * PendingNotification constructors end in the one that adjusts the date. A generator subscribes on
 * injection and unsubscribes on destruction; in between, LocalPushNotificationApi asks it for
 * reminders.
 */
#include "services/notifications/notification_generator.h"

#include "engine/reflect/type.h"
#include "services/notifications/local_push.h"

#include <fmt/format.h>

namespace Velkaro::Core {

namespace {

// Minutes and seconds are kept: 03:15 gets 5 hours and becomes 08:15, 23:40 gets 9 and becomes
// 08:40 the next day. Times from 08:00 to 22:59 stay as they are.
DateTime OutOfTheNight(DateTime date) {
    constexpr int WakingHour = 8;
    if (date.Hour() < WakingHour)
        return date.AddHours(WakingHour - date.Hour());
    return date.Hour() == 23 ? date.AddHours(WakingHour + 1) : date;
}

} // namespace

// The seconds are added before the night is avoided, so 3600 at 22:30 gives 23:30 and then 08:30
// the next morning.
PendingNotification::PendingNotification(std::string title, std::string subTitle, std::string tickerText,
                                         std::string trackingType, double seconds, int dictionaryId,
                                         bool isInDictionary, std::string imageUrl)
    : PendingNotification(std::move(title), std::move(subTitle), std::move(tickerText), std::move(trackingType),
                          DateTime::LocalNow().AddSeconds(seconds), dictionaryId, isInDictionary, std::move(imageUrl)) {
}

PendingNotification::PendingNotification(std::string title, std::string subTitle, std::string tickerText,
                                         std::string trackingType, DateTime date, int dictionaryId, bool isInDictionary,
                                         std::string imageUrl)
    : title(std::move(title)), subTitle(std::move(subTitle)), tickerText(std::move(tickerText)),
      trackingType(std::move(trackingType)), dictionaryId(dictionaryId), date(OutOfTheNight(date)),
      isInDictionary(isInDictionary), imageUrl(std::move(imageUrl)) {}

std::string PendingNotification::ToString() const {
    return fmt::format(R"({{"title":"{}","subTitle":"{}","tickerText":"{}","date":"{}","dictionaryId":"{}"}})", title,
                       subTitle, tickerText, date.Format("MM/dd/yyyy HH:mm:ss"), dictionaryId);
}

void LocalPushNotificationGenerator::Describe(Type<LocalPushNotificationGenerator>& type) {
    type.Inject<&LocalPushNotificationGenerator::_localPushSystem>();
}

void LocalPushNotificationGenerator::OnInject() {
    // The push system's list does not filter duplicates, so a repeated injection must not
    // subscribe again.
    if (!std::exchange(_registered, true))
        _localPushSystem->SubscribeNotificationGenerator(*this);
}

void LocalPushNotificationGenerator::OnDestroy() {
    // The push system may be absent here, as when injection never took place.
    if (_localPushSystem)
        _localPushSystem->UnsubscribeNotificationGenerator(*this);
}

} // namespace Velkaro::Core
