/*
 * Counts wins in a row and turns the count into a reward tier. `StreakSystem` holds the count and
 * checks the lock, while `StreakSettings` holds the tier list and does the lookup. The tier is
 * worked out from the count at each request and isn't stored, so the count is all that a save
 * carries.
 */
#include "survival/world/streak/streak_system.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"
#include "modules/globals/globals.h"
#include "survival/world/levels/levels_ports.h"

namespace Velkaro::Drovane {

const StreakTierData StreakSettings::Empty{};

void StreakSettings::Describe(Type<StreakSettings>& type) {
    type.Field<&StreakSettings::noTierSprite>("noTierSprite");
    type.Field<&StreakSettings::tierSprites>("tierSprites");
    type.Field<&StreakSettings::data>("data");
}

int StreakSettings::GetCurrentTier(int streakCount) const {
    if (!data)
        return -1;
    int tier = -1;
    // Runs to the end of the list, so a later match replaces an earlier one. With thresholds 1, 3
    // and 5, a count of 4 matches indices 0 and 1 and gives 1.
    for (std::size_t i = 0; i < data->size(); ++i)
        if ((*data)[i].threshold <= streakCount)
            tier = static_cast<int>(i);
    return tier;
}

const StreakTierData& StreakSettings::GetDataForStreakCount(int streakCount) const {
    const int tier = GetCurrentTier(streakCount);
    // The reference points into `data` or at the static `Empty`; `GetCurrentRewards` hands out a
    // copy, so its callers don't depend on the list.
    return tier < 0 ? Empty : (*data)[tier];
}

std::shared_ptr<Engine::Sprite> StreakSettings::GetTierSprite(int tier) const {
    if (tier < 0 || tier >= static_cast<int>(tierSprites.size()))
        return noTierSprite;
    return tierSprites[tier];
}

void StreakSystem::Describe(Type<StreakSystem>& type) {
    type.Inject<&StreakSystem::_levelsSystem>();
    type.Inject<&StreakSystem::_globals>();
}

std::shared_ptr<StreakSettings> StreakSystem::Settings() const {
    return StreakSettings::GetSettings();
}

bool StreakSystem::IsUnlocked() const {
    return _levelsSystem->CurrentLevel() >= _globals->GetInt(WIN_STREAK_UNLOCK_LEVEL);
}

void StreakSystem::Increase() {
    // A win while locked leaves the count as it is and doesn't reset it.
    if (IsUnlocked())
        ++_streakCount;
}

int StreakSystem::GetCurrentTier() const {
    if (!IsUnlocked())
        return -1;
    const std::shared_ptr<StreakSettings> settings = Settings();
    return settings ? settings->GetCurrentTier(_streakCount) : -1;
}

// The lock is not asked: the rewards of a tier reached before the streak unlocked are still handed out.
StreakTierData StreakSystem::GetCurrentRewards() const {
    const std::shared_ptr<StreakSettings> settings = Settings();
    return settings ? settings->GetDataForStreakCount(_streakCount) : StreakSettings::Empty;
}

void StreakSystem::LoadPersistentModel(const StreakPersistentModel* model) {
    _streakCount = model ? model->streakCount : 0;
}

void StreakDomainInstaller::InstallBindings(Container& container) {
    container.Bind<StreakSystem>().As<IStreakSystem>();
}

void StreakModuleInstaller::InstallBindings(Container& container) {
    StreakDomainInstaller().InstallBindings(container);
    StreakUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
