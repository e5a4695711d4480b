#pragma once

#include "engine/scene/installer.h"
#include "platform/achievements.h"
#include "platform/sign_in.h"

namespace Velkaro::Core {

class IMessageBus;

/// On the bus, once the games service has confirmed a change.
struct AchievementEvent {
    std::string id;
    std::string nativeId;
};

struct AchievementUnlockedEvent : AchievementEvent {};

struct AchievementProgressUpdatedEvent : AchievementEvent {
    int progressDelta = 0;
};

/// The game's table from its own achievement ids to the service's.
class IAchievementsContainer {
public:
    virtual ~IAchievementsContainer() = default;

    /// Empty for an unknown id.
    virtual std::string GetAchivementNativeId(const std::string& id) const = 0;
};

/// Does nothing while the player is not signed in. A change answers whether it was asked for, not whether it worked.
class IAchievementSystem : public IInitializable {
public:
    virtual bool IsUnlocked(const std::string& id) const = 0;
    virtual bool Unlock(const std::string& id) = 0;
    virtual bool AddProgress(const std::string& id, int progressDelta) = 0;
    /// From 0 to 100.
    virtual double GetProgress(const std::string& id) const = 0;
    virtual std::optional<Platform::AchievementRecord> FindAchievement(const std::string& id) const = 0;
};

/// All but the way that progress is reported.
class AchievementSystem : public Object, public IAchievementSystem {
public:
    static void Describe(Type<AchievementSystem>& type);

    void Initialize() override { RefreshAchievements(); }
    void RefreshAchievements(Action<> onSuccess = {});
    bool IsUnlocked(const std::string& id) const override;
    bool Unlock(const std::string& id) override;
    bool AddProgress(const std::string& id, int progressDelta) override;
    double GetProgress(const std::string& id) const override;
    std::optional<Platform::AchievementRecord> FindAchievement(const std::string& id) const override;

protected:
    virtual void ReportProgress(const std::string& nativeId, int progressDelta, Action<bool> onDone) = 0;

    Injected<Platform::IAchievementService> _service;

private:
    /// Empty too while the player is not signed in.
    std::string NativeIdOf(const std::string& id) const;

    Injected<Platform::ISignInService> _signIn;
    Injected<IAchievementsContainer> _achievementsContainer;
    Injected<IMessageBus> _messageBus;
    Platform::IAchievementService::Records _achievements;
};

/// Progress is a number of steps to add.
class AndroidAchievementSystem : public AchievementSystem {
    void ReportProgress(const std::string& nativeId, int progressDelta, Action<bool> onDone) override {
        _service->Increment(nativeId, progressDelta, std::move(onDone));
    }
};

/// Progress is the percentage itself.
class iOSAchievementSystem : public AchievementSystem {
    void ReportProgress(const std::string& nativeId, int progressDelta, Action<bool> onDone) override {
        _service->ReportProgress(nativeId, progressDelta, std::move(onDone));
    }
};

/// A game derives its own, which binds its `IAchievementsContainer`.
class DiAchievementSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;

protected:
    void InstallAndroidSystem(Container& container);
    void InstalliOSystem(Container& container);
    virtual void InstallAndroidContainer(Container& container) = 0;
    virtual void InstalliOSContainer(Container& container) = 0;
};

} // namespace Velkaro::Core
