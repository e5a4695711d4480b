#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Drovane {

/// The saved tutorials: the ids by their names, each with whether it is complete.
struct DrovaneTutorialPersistenceModel {
    static void Describe(Type<DrovaneTutorialPersistenceModel>& type);

    std::vector<std::string> tutorialId;
    std::vector<bool> isCompleted;
};

/// The first level's tutorials: which runs, whether it holds the game still, and which are complete.
class IDrovaneTutorialSystem {
public:
    virtual ~IDrovaneTutorialSystem() = default;

    virtual bool IsAnyTutorialRunning() = 0;
    virtual bool ShouldBlockGame() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeToEvents() = 0;
    virtual void CheckTutorials(bool isEvent) = 0;
    virtual DrovaneTutorialPersistenceModel GeneratePersistenceModel() = 0;
    /// None, or one without ids, starts every tutorial afresh.
    virtual void LoadPersistentModel(const DrovaneTutorialPersistenceModel* model) = 0;
};

} // namespace Velkaro::Drovane
