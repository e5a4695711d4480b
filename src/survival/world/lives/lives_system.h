#pragma once

#include "engine/scene/installer.h"
#include "survival/world/lives/lives_ports.h"

#include <functional>
#include <string_view>

namespace Velkaro::Core {
class ISaveService;
class ServerTimeController;
} // namespace Velkaro::Core
namespace Velkaro::Prototype {
class IGlobalsSystem;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

/// The lives themselves: the amount of the resource `lives`, and how long one takes to come back.
class ILivesDataService {
public:
    virtual ~ILivesDataService() = default;

    virtual int GetLives() const = 0;
    virtual bool HasLives() const = 0;
    virtual int GetMaxLives() const = 0;
    virtual bool HasMaxLives() const = 0;
    /// Seconds for each life that comes back.
    virtual int GetLifeRecoveredTime() const = 0;
    virtual void AddLives(int amount) = 0;
    /// Answers whether a life was spent; without one, false at once.
    virtual void ConsumeLife(std::function<void(bool)> onComplete) = 0;
};

/// Saves the game whenever the lives change.
class ILivesEventsEmitter {
public:
    virtual ~ILivesEventsEmitter() = default;

    virtual void OnLifeAdded() = 0;
    virtual void OnLifeConsumed() = 0;
    virtual void OnInfiniteLivesTimeAdded() = 0;
};

/// Lives come back one at a time on server time, each a whole interval after the one before.
class LivesSystem final : public Object, public ILivesSystem {
public:
    static void Describe(Type<LivesSystem>& type);

    int Lives() const override;
    bool HasInfiniteLives() const override;
    bool HasLives() const override;
    int MaxLives() const override;
    bool HasMaxLives() const override;
    int NextLifeTimestamp() const override { return _nextLifeTimestamp; }
    int InfiniteLivesTimestamp() const override { return _infiniteLivesTimestamp; }
    void Initialize() override { _nextLifeTimestamp = -1; }
    void Dispose() override { _nextLifeTimestamp = -1; }
    /// Several lives missed while the app was closed come back together.
    void Tick(float deltaTime) override;
    void AddLives(int amount) override;
    void ConsumeLife(std::function<void(bool)> onComplete = nullptr) override;
    /// Fills the lives; a new grant replaces the end of one still running.
    void AddInfiniteLivesTime(int time) override;
    LivesPersistentModel GeneratePersistentModel() const override;
    void LoadPersistentModel(const LivesPersistentModel* model) override;

private:
    int Now() const;

    Injected<ILivesDataService> _dataService;
    Injected<ILivesEventsEmitter> _eventsEmitter;
    Injected<Core::ServerTimeController> _serverTime;
    int _nextLifeTimestamp = -1;
    int _infiniteLivesTimestamp = 0;
};

class LivesDataService final : public ILivesDataService {
public:
    static constexpr std::string_view LIFE_RECOVERED_TIME_KEY = "LIFE_RECOVERED_TIME";

    static void Describe(Type<LivesDataService>& type);

    int GetLives() const override;
    bool HasLives() const override { return GetLives() > 0; }
    int GetMaxLives() const override;
    bool HasMaxLives() const override;
    int GetLifeRecoveredTime() const override;
    void AddLives(int amount) override;
    void ConsumeLife(std::function<void(bool)> onComplete) override;

private:
    Injected<Prototype::IGlobalsSystem> _globals;
    Injected<Prototype::IResourcesSystem> _resources;
};

class LivesEventsEmitter final : public ILivesEventsEmitter {
public:
    static void Describe(Type<LivesEventsEmitter>& type);

    void OnLifeAdded() override { Save(); }
    void OnLifeConsumed() override { Save(); }
    void OnInfiniteLivesTimeAdded() override { Save(); }

private:
    void Save();

    Injected<Core::ISaveService> _saveService;
};

class LivesModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
