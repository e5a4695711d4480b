#pragma once

#include "services/notifications/game_notification.h"

#include <filesystem>

namespace Velkaro::Core {

/// Keeps notifications from one run to the next.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const PendingNotificationList& notifications) = 0;
    /// None when nothing is stored, or when that is damaged.
    virtual GameNotifications Deserialize(IGameNotificationsPlatform& platform) = 0;
};

/// A little-endian file: a version byte, a count, and the notifications.
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 1;

    explicit DefaultSerializer(std::filesystem::path filename) : _filename(std::move(filename)) {}

    void Serialize(const PendingNotificationList& notifications) override;
    GameNotifications Deserialize(IGameNotificationsPlatform& platform) override;

private:
    std::filesystem::path _filename;
    /// Why the latest write failed, which is logged once; empty once one has worked.
    std::string _writeFailure;
};

} // namespace Velkaro::Core
