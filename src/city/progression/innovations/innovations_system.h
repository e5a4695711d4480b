#pragma once

#include "city/progression/innovations/innovation_static_model.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

#include <optional>

namespace Velkaro::Kelm {

class GameStaticModel;

struct InnovationsPersistentModel {
    static void Describe(Type<InnovationsPersistentModel>& type);

    std::vector<std::string> unlockedInnovations;
};

/// An innovation's definition and state.
class InnovationModel {
public:
    explicit InnovationModel(std::shared_ptr<const InnovationStaticModel> staticModel)
        : _staticModel(std::move(staticModel)), _isUnlocked(_staticModel->unlocked) {}

    const InnovationStaticModel& StaticModel() const { return *_staticModel; }
    bool IsUnlocked() const { return _isUnlocked; }
    /// There is no way back.
    void MarkUnlocked() { _isUnlocked = true; }

private:
    std::shared_ptr<const InnovationStaticModel> _staticModel;
    bool _isUnlocked;
};

class InnovationsEventsEmitter;

/// One innovation of the running city.
class InnovationController {
public:
    static void Describe(Type<InnovationController>& type);

    explicit InnovationController(InnovationModel model) : _model(std::move(model)) {}

    InnovationModel& Model() { return _model; }
    const InnovationModel& Model() const { return _model; }
    const InnovationStaticModel& StaticModel() const { return _model.StaticModel(); }
    const std::string& Id() const { return StaticModel().id; }
    bool IsUnlocked() const { return _model.IsUnlocked(); }

    /// Checks and spends nothing, and tells the city.
    void Unlock();

private:
    InnovationModel _model;
    Injected<InnovationsEventsEmitter> _innovationsEventsEmitter;
};

using InnovationControllers = std::vector<std::shared_ptr<InnovationController>>;

/// The city's technology tree: which innovations there are, and which of them are unlocked.
class InnovationsSystem : public Core::Singleton<InnovationsSystem> {
public:
    static void Describe(Type<InnovationsSystem>& type);

    // Both in the order of their tables.
    const InnovationControllers& Innovations() const { return _innovations; }
    const std::vector<InnovationTierStaticModel>& Tiers() const { return _tiers; }

    /// Null for an unknown id.
    std::shared_ptr<InnovationController> Find(std::string_view innovationId) const;
    /// Sorted by `categoryOrder`.
    InnovationControllers FindCategory(std::string_view categoryId) const;
    int UnlockedCount() const;
    /// The number of tier rows reached, less one.
    int GetCurrentTier() const;
    /// Whether it is still locked and its required categories are begun. Price, tier and order are not looked at.
    bool CanUnlockInnovation(std::string_view innovationId) const;

    InnovationsPersistentModel GeneratePersistentModel() const;
    /// Silent, and skips the ids that the data no longer has.
    void LoadPersistentModel(const std::optional<InnovationsPersistentModel>& model);

private:
    void InitializeInternal() override;
    void CreateInnovations();

    Injected<GameStaticModel> _gameStaticModel;
    InnovationControllers _innovations;
    std::vector<InnovationTierStaticModel> _tiers;
    Injected<Container> _container;
};

} // namespace Velkaro::Kelm
