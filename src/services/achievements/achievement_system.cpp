/*
 * Keeps a copy of the player's achievement records and answers every query from that copy, while
 * changes go straight to the games service. Each call first turns the game's id into the service's
 * own, and an empty result ends it there. Once the service confirms a change, the bus is told and
 * the records are loaded again, so the copy follows the service and is never edited by hand. How a
 * step of progress is reported is left to the derived classes.
 */
#include "services/achievements/achievement_system.h"

#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"

namespace Velkaro::Core {

namespace {

// A percentage: `Unlock` reports it, and `AddProgress` compares against it.
constexpr double Completed = 100;

} // namespace

void AchievementSystem::Describe(Type<AchievementSystem>& type) {
    type.Inject<&AchievementSystem::_service>();
    type.Inject<&AchievementSystem::_signIn>();
    type.Inject<&AchievementSystem::_achievementsContainer>();
    type.Inject<&AchievementSystem::_messageBus>();
}

// Being signed out, an empty id and an unknown id all give the empty string, so callers need only
// one test.
std::string AchievementSystem::NativeIdOf(const std::string& id) const {
    return _signIn->IsSignedIn() && !id.empty() ? _achievementsContainer->GetAchivementNativeId(id) : "";
}

// `onSuccess` runs only after a load that brought records. When signed out or after a failed load,
// the old records stay and nothing is called.
void AchievementSystem::RefreshAchievements(Action<> onSuccess) {
    if (!_signIn->IsSignedIn())
        return;
    _service->LoadAchievements({this, [this, onSuccess](const auto& records) {
                                    if (!records)
                                        return;
                                    // Replaced before the callback, which may read the new values,
                                    // as the one from `AddProgress` does.
                                    _achievements = *records;
                                    onSuccess();
                                }});
}

// Returns a copy, so a later refresh cannot pull the record from under the caller. While signed
// out it finds nothing, even if records were loaded before.
std::optional<Platform::AchievementRecord> AchievementSystem::FindAchievement(const std::string& id) const {
    const std::string nativeId = NativeIdOf(id);
    const auto found = std::ranges::find(_achievements, nativeId, &Platform::AchievementRecord::id);
    return nativeId.empty() || found == _achievements.end() ? std::nullopt : std::optional(*found);
}

bool AchievementSystem::IsUnlocked(const std::string& id) const {
    const auto record = FindAchievement(id);
    return record && record->completed;
}

// 0 can mean no progress or no record; `FindAchievement` tells them apart.
double AchievementSystem::GetProgress(const std::string& id) const {
    const auto record = FindAchievement(id);
    return record ? record->percentCompleted : 0;
}

bool AchievementSystem::Unlock(const std::string& id) {
    const std::string nativeId = NativeIdOf(id);
    if (nativeId.empty())
        return false;
    // Goes to the service directly and not through the virtual `ReportProgress`, which on Android
    // would take the 100 as steps to add.
    _service->ReportProgress(nativeId, Completed, {this, [=, this](bool confirmed) {
                                                       if (!confirmed)
                                                           return;
                                                       // Sent before the reload, so a listener that asks
                                                       // `IsUnlocked` at once may still get the old answer.
                                                       _messageBus->Notify(AchievementUnlockedEvent{{id, nativeId}});
                                                       RefreshAchievements();
                                                   }});
    return true;
}

bool AchievementSystem::AddProgress(const std::string& id, int progressDelta) {
    const std::string nativeId = NativeIdOf(id);
    if (nativeId.empty())
        return false;
    // Reads the progress when it runs, after the reload. If the new record says 100, `Unlock` is
    // sent too; at 99 nothing follows. `Unlock` refreshes without a callback, so the chain ends
    // there.
    const auto unlockIfComplete = [this, id] {
        if (GetProgress(id) >= Completed)
            Unlock(id);
    };
    ReportProgress(nativeId, progressDelta,
                   {this, [=, this](bool confirmed) {
                        if (!confirmed)
                            return;
                        _messageBus->Notify(AchievementProgressUpdatedEvent{{id, nativeId}, progressDelta});
                        RefreshAchievements({this, unlockIfComplete});
                    }});
    return true;
}

void DiAchievementSystemInstaller::InstallBindings(Container& container) {
    // The system is bound here, while the table it needs comes from the derived installer, through
    // a pure virtual method.
    InstallAndroidSystem(container);
    InstallAndroidContainer(container);
}

void DiAchievementSystemInstaller::InstallAndroidSystem(Container& container) {
    container.Bind<AndroidAchievementSystem>().As<IAchievementSystem>();
}

void DiAchievementSystemInstaller::InstalliOSystem(Container& container) {
    container.Bind<iOSAchievementSystem>().As<IAchievementSystem>();
}

} // namespace Velkaro::Core
