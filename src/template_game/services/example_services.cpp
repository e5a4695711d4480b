/*
 * Supplies example data to the notification and achievement services through their base
 * interfaces. The generator returns a fresh list of reminders at each call, and the two containers
 * map a game's achievement name to a platform id. The installer chooses which container stands
 * behind IAchievementsContainer, so code that asks for the interface does not depend on the
 * platform.
 */
#include "template_game/services/example_services.h"

#include "engine/reflect/type.h"

namespace Velkaro::TemplateGame {

void TestNotificationGenerator::Describe(Type<TestNotificationGenerator>& type) {
    type.Base<Core::LocalPushNotificationGenerator>();
}

// The texts are numbered placeholders on purpose: this generator only shows a game how to hand reminders to the
// scheduler, and a real game writes its own.
std::vector<Core::PendingNotification> TestNotificationGenerator::GenerateNotifications() {
    std::vector<Core::PendingNotification> notifications;
    for (int n = 0; n < 2; ++n) {
        const std::string number = std::to_string(n);
        notifications.emplace_back("TITLE_" + number, "SUBTITLE_" + number, "DESCRIPTION_" + number, "TEST_" + number,
                                   (n + 1) * 5.0, -1, false, "IMAGEURL_" + number);
    }
    return notifications;
}

std::string AndroidAchievementsContainer::GetAchivementNativeId(const std::string& name) const {
    // The name must match exactly, including case. Another name yields an empty string and no
    // error, so a caller has to check for that.
    return name == "ACHIEVEMENT_01" ? "<GPGS static variable reference here>" : "";
}

std::string iOSAchievementsContainer::GetAchivementNativeId(const std::string& name) const {
    return name == "ACHIEVEMENT_01" ? "<AppStore Achievement Code here>" : "";
}

void DiAchievementSystemInstallerExampe::Describe(Type<DiAchievementSystemInstallerExampe>&) {}

void DiAchievementSystemInstallerExampe::InstallAndroidContainer(Container& container) {
    container.Bind<AndroidAchievementsContainer>().As<Core::IAchievementsContainer>();
}

void DiAchievementSystemInstallerExampe::InstalliOSContainer(Container& container) {
    container.Bind<iOSAchievementsContainer>().As<Core::IAchievementsContainer>();
}

} // namespace Velkaro::TemplateGame
