#pragma once

#include "engine/scene/component.h"
#include "engine/text/date_time.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

class LocalPushNotificationApi;

/// A reminder that a game asks for. One that falls between 23:00 and 07:59 is moved to the hour after 08:00.
struct PendingNotification {
    /// Due that many seconds from now.
    PendingNotification(std::string title, std::string subTitle, std::string tickerText, std::string trackingType,
                        double seconds, int dictionaryId = 0, bool isInDictionary = false, std::string imageUrl = {});
    PendingNotification(std::string title, std::string subTitle, std::string tickerText, std::string trackingType,
                        DateTime date, int dictionaryId = 0, bool isInDictionary = false, std::string imageUrl = {});

    std::string ToString() const;

    std::string title;
    std::string subTitle;
    std::string tickerText;
    /// Names the analytics event of a tap on it.
    std::string trackingType;
    int dictionaryId;
    /// Local time.
    DateTime date;
    bool isInDictionary;
    std::string imageUrl;
};

/// Is asked for reminders each time the player leaves the app, from its injection until it is destroyed.
/// A derived class that lists members of its own begins with `type.Base<LocalPushNotificationGenerator>()`.
class LocalPushNotificationGenerator : public Component {
public:
    static void Describe(Type<LocalPushNotificationGenerator>& type);

    virtual std::vector<PendingNotification> GenerateNotifications() = 0;

protected:
    void OnInject() override;
    void OnDestroy() override;

private:
    Injected<LocalPushNotificationApi> _localPushSystem;
    bool _registered = false;
};

} // namespace Velkaro::Core
