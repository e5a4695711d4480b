#pragma once

#include "engine/fwd.h"

#include <functional>

namespace Velkaro::Drovane {

/// The saved clocks of the lives: both in Unix seconds of server time.
struct LivesPersistentModel {
    static void Describe(Type<LivesPersistentModel>& type);

    int nextLifeTimestamp = -1;
    int infiniteLivesTimestamp = 0;
};

/// The lives that starting a level needs: the resource `lives`, which comes back one at a time on server time, and
/// periods in which lives are infinite.
class ILivesSystem {
public:
    virtual ~ILivesSystem() = default;

    virtual int Lives() const = 0;
    virtual bool HasInfiniteLives() const = 0;
    virtual bool HasLives() const = 0;
    virtual int MaxLives() const = 0;
    virtual bool HasMaxLives() const = 0;
    /// -1 while lives are full.
    virtual int NextLifeTimestamp() const = 0;
    virtual int InfiniteLivesTimestamp() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void AddLives(int amount) = 0;
    /// Does nothing while lives are infinite.
    virtual void ConsumeLife(std::function<void(bool)> onComplete = nullptr) = 0;
    /// In seconds.
    virtual void AddInfiniteLivesTime(int time) = 0;
    virtual LivesPersistentModel GeneratePersistentModel() const = 0;
    /// None changes nothing.
    virtual void LoadPersistentModel(const LivesPersistentModel* model) = 0;
};

} // namespace Velkaro::Drovane
