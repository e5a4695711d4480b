/*
 * Tests local reminders, the file that keeps them, and the push token. Pausing the runtime stands
 * for leaving the game, which schedules what the generators in the scene offer, and resuming
 * cancels it. The file tests use a notification manager directly, and build a new one whenever the
 * stored state has to be read back. The push tests compare the device's token with the player's
 * document on the server, and check that the token does not leak into logs or error events.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "kernel/settings/game_settings.h"
#include "platform/desktop/desktop_messaging.h"
#include "services/notifications/android_notifications.h"
#include "services/notifications/local_push.h"
#include "services/notifications/notification_generator.h"
#include "tests/services/support/services_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {

namespace {

using namespace Core;
using Texts = std::vector<std::string>;

using Platform::DesktopNotifications;
using Platform::DesktopPush;

struct Reminders : LocalPushNotificationGenerator {
    std::vector<PendingNotification> GenerateNotifications() override {
        std::vector<PendingNotification> reminders;
        for (const double wait : seconds)
            reminders.emplace_back("Built", "", "", "BUILD", wait);
        return reminders;
    }

    std::vector<double> seconds;
};

// Gives each line as badge number, day and time, and title, for example "1 15 13:00 Built".
Texts Scheduled(ServicesEngine& engine) {
    Texts lines;
    for (const auto& [id, channel, record] : engine.Get<DesktopNotifications>().Scheduled()) {
        EXPECT_GE(id, 0);
        lines.push_back(fmt::format("{} {} {}", record.number, record.fireTime.Format("dd HH:mm"), record.title));
    }
    return lines;
}

TEST(Notifications, LeavingSchedulesTheRemindersAndReturningCancelsThem) {
    ServicesEngine engine;
    engine.Add<Reminders>("Empty");
    // Destroyed below before the game is left, so its reminder at ten minutes may not turn up.
    engine.Add<Reminders>("Gone").seconds = {600};
    // The clock stands at noon on the 15th. One hour gives 13:00, one second is too soon and is
    // dropped, and 11.5 hours would ring at 23:30, so it moves to 08:30 the next morning.
    engine.Add<Reminders>().seconds = {3600, 1, 11.5 * 3600};
    DestroyImmediate(&engine.Find("Gone"));

    // The second round must give the same list, which shows that nothing is left over from the
    // first.
    for (int round = 0; round < 2; ++round) {
        engine.GetRuntime().SetPaused(true);
        EXPECT_EQ(Scheduled(engine), (Texts{"5 22 12:00 It has been a while!", "4 17 12:00 Your people miss you!",
                                            "3 16 19:00 Ready for day two?", "2 16 08:30 Built", "1 15 13:00 Built"}));
        engine.GetRuntime().SetPaused(false);
        EXPECT_EQ(Scheduled(engine), Texts{});
    }
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end.
    EXPECT_EQ(Files::Read(engine.DataFolder() / "notifications.bin"), std::string("\1\0\0\0\0", 5));
}

TEST(Notifications, ATapIsReportedOnceAndBadDataNever) {
    ServicesEngine engine;
    int id = 0;
    for (const char* data : {R"({"TrackingType": "BUILD"})", "", "[1]", "{cut"}) {
        engine.Get<DesktopNotifications>().Tap({++id, "DEFAULT", {.intentData = data}});
        // The focus comes back twice for each tap, but the tap may be reported once.
        for (const bool focus : {false, true, false, true})
            engine.GetRuntime().SetFocus(focus);
    }
    EXPECT_EQ(engine.Steps("NOTIFICATION_CLICK"), Texts{"NOTIFICATION_CLICK/BUILD"});
}

TEST(Notifications, TheFileKeepsThoseToRescheduleAndSurvivesDamage) {
    KernelEngine engine;
    DesktopNotifications device;
    // Each call builds a new manager on the same device, as a new start of the game would, and it
    // reads what the last one wrote.
    const auto start = [&] {
        auto manager = std::make_unique<GameNotificationsManager>(device);
        manager->Initialize({{"DEFAULT"}});
        return manager;
    };
    const auto manager = start();
    const auto notification = manager->CreateNotification();
    // A length of 300 does not fit in one byte, so this also covers how longer texts are stored.
    notification->SetTitle(std::string(300, 'x'));
    notification->SetData("data");
    notification->SetDeliveryTime(DateTime::LocalNow().AddHours(1));
    manager->ScheduleNotification(notification)->reschedule = true;
    // Losing the focus is what writes the file.
    manager->OnFocusChanged(false);

    const auto restored = start()->PendingNotifications().at(0)->notification;
    EXPECT_EQ(restored->Id(), notification->Id());
    EXPECT_EQ(restored->Title(), notification->Title());
    EXPECT_EQ(restored->Data(), "data");
    EXPECT_EQ(restored->DeliveryTime(), notification->DeliveryTime());

    const std::filesystem::path file = engine.DataFolder() / "notifications.bin";
    const std::string bytes = Files::Read(file);
    // An empty file, one that lacks its last byte, and two with large numbers written over their
    // bytes. None may crash the start or leave half-read notifications.
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() - 1), "\1\xff\xff\xff\x7f" + bytes.substr(5),
          bytes.substr(0, 10) + "\xff\xff\xff\xff\x0f"}) {
        Files::Replace(file, damaged);
        EXPECT_TRUE(start()->PendingNotifications().empty());
    }

    // A file that cannot be written is logged, and leaving goes on.
    std::filesystem::remove(file);
    // A directory in the file's place makes the write fail. Exactly one error is expected, so
    // reading it at the start may not log another.
    std::filesystem::create_directory(file);
    start()->OnFocusChanged(false);
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1);
}

TEST(Push, TheServerHoldsTheTokenAlsoAfterItChanges) {
    ServicesEngine engine;
    auto& push = engine.Get<DesktopPush>();
    const auto serverHasIt = [&] { return engine.OnServer()["private"]["push"]["token"] == Json(push.Token()); };
    // Holds right after the start, because push is set up before the log-in.
    EXPECT_TRUE(serverHasIt());
    push.RenewToken();
    EXPECT_TRUE(engine.RunUntil(serverHasIt));
    EXPECT_FALSE(engine.log.Contains(push.Token()));

    engine.RunUntil([] { return false; }, 0.3);
    engine.StopServer();
    push.RenewToken();
    // With the server gone the new token cannot be delivered, so the stored one has to be dropped
    // within the time given. The failure may not reveal the token either.
    EXPECT_TRUE(engine.RunUntil([] { return !Preferences::HasKey("last_token"); }, 60));
    EXPECT_FALSE(engine.log.Contains(push.Token()));
    for (const ErrorEvent& error : engine.Analytics().Sent<ErrorEvent>())
        EXPECT_EQ(error.message.find(push.Token()), std::string::npos);
}

TEST(Push, NothingIsHeardOnceItsComponentsAreGone) {
    ServicesEngine engine;
    DestroyImmediate(&engine.Find("Push"));
    DestroyImmediate(&engine.Find("Notifications"));
    engine.log.Clear();
    // Without its components in the scene, a new token must find no listener that would log it.
    engine.Get<DesktopPush>().RenewToken();
    EXPECT_FALSE(engine.log.Contains("Registration Token"));
}

} // namespace

} // namespace Velkaro::Testing
