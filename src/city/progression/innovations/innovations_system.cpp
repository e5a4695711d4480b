/*
 * Keeps the state of the innovation tree: it builds one controller for each definition row, copies
 * the tier rows, and answers questions by scanning these lists. Unlock changes the model and then
 * passes the controller to the events emitter, whereas loading a save changes the models directly.
 * The saved form is just the list of unlocked ids, so the controllers must exist before a save is
 * loaded.
 */
#include "city/progression/innovations/innovations_system.h"

#include "city/progression/innovations/innovations_events_emitter.h"
#include "city/simulation/game/game_static_model.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void InnovationsPersistentModel::Describe(Type<InnovationsPersistentModel>& type) {
    type.Field<&InnovationsPersistentModel::unlockedInnovations>("unlockedInnovations");
}

void InnovationController::Describe(Type<InnovationController>& type) {
    type.Inject<&InnovationController::_innovationsEventsEmitter>();
}

void InnovationController::Unlock() {
    // Marked first because the emitter saves and refreshes menus, and both have to come after the
    // change.
    _model.MarkUnlocked();
    _innovationsEventsEmitter->OnInnovationUnlocked(*this);
}

void InnovationsSystem::Describe(Type<InnovationsSystem>& type) {
    type.Inject<&InnovationsSystem::_gameStaticModel>();
    type.Inject<&InnovationsSystem::_container>();
}

void InnovationsSystem::InitializeInternal() {
    CreateInnovations();
    _tiers.clear();
    for (const auto& tier : Core::RecordsOf(_gameStaticModel->innovationsTiers))
        _tiers.push_back(*tier);
}

void InnovationsSystem::CreateInnovations() {
    // Clearing drops the old controllers from the list along with their unlock state; the new ones
    // start from the unlocked flag of their row.
    _innovations.clear();
    for (const auto& definition : Core::RecordsOf(_gameStaticModel->innovations))
        _innovations.push_back(_container->Create<InnovationController>(InnovationModel(definition)));
}

std::shared_ptr<InnovationController> InnovationsSystem::Find(std::string_view innovationId) const {
    const auto found = std::ranges::find(_innovations, innovationId, &InnovationController::Id);
    return found == _innovations.end() ? nullptr : *found;
}

InnovationControllers InnovationsSystem::FindCategory(std::string_view categoryId) const {
    InnovationControllers category;
    for (const auto& innovation : _innovations)
        if (innovation->StaticModel().category == categoryId)
            category.push_back(innovation);
    // The sort is stable, so innovations with an equal categoryOrder keep their table order.
    std::ranges::stable_sort(category, {}, [](const auto& one) { return one->StaticModel().categoryOrder; });
    return category;
}

int InnovationsSystem::UnlockedCount() const {
    return static_cast<int>(std::ranges::count_if(_innovations, &InnovationController::IsUnlocked));
}

int InnovationsSystem::GetCurrentTier() const {
    const int unlocked = UnlockedCount();
    const auto isReached = [unlocked](const InnovationTierStaticModel& tier) { return tier.requirement <= unlocked; };
    // With requirements 0, 3 and 8 and 4 innovations unlocked, two rows are reached and the tier
    // is 1. With no row reached the result is -1. The order of the rows and their own tier numbers
    // play no part.
    return static_cast<int>(std::ranges::count_if(_tiers, isReached)) - 1;
}

bool InnovationsSystem::CanUnlockInnovation(std::string_view innovationId) const {
    const auto isBegun = [this](const std::string& category) {
        return std::ranges::any_of(_innovations, [&](const auto& one) {
            return one->IsUnlocked() && one->StaticModel().category == category;
        });
    };
    const auto innovation = Find(innovationId);
    // The null test has to come first for unknown ids. An empty requirement list passes, since
    // all_of is true for an empty range.
    return innovation && !innovation->IsUnlocked() &&
           std::ranges::all_of(innovation->StaticModel().requirements, isBegun);
}

InnovationsPersistentModel InnovationsSystem::GeneratePersistentModel() const {
    InnovationsPersistentModel model;
    for (const auto& innovation : _innovations)
        if (innovation->IsUnlocked())
            model.unlockedInnovations.push_back(innovation->Id());
    return model;
}

void InnovationsSystem::LoadPersistentModel(const std::optional<InnovationsPersistentModel>& model) {
    if (!model)
        return;
    // MarkUnlocked is used because Unlock would play the sound, save and send analytics for each
    // loaded id. Loading only adds: an innovation unlocked from the start stays so even if the
    // save lacks it.
    for (const std::string& id : model->unlockedInnovations)
        if (const auto innovation = Find(id))
            innovation->Model().MarkUnlocked();
}

} // namespace Velkaro::Kelm
