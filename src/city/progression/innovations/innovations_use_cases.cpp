/*
 * Decides whether an innovation may be bought, buys it, and works out which zone builds, levels,
 * bonuses and features are still locked. InnovationsSystem supplies the tree and the requirement
 * check; price, tier and order within the category are added here. No lock state is kept: each
 * question searches the innovations again in table order, so a purchase shows in the next answer.
 * What no innovation names is not locked.
 */
#include "city/progression/innovations/innovations_use_cases.h"

#include "city/simulation/features/feature_type.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {
namespace {

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

/// The kind and the id need not stand at the same index.
bool Names(const InnovationController& innovation, std::string_view kind, std::string_view id) {
    return Contains(innovation.StaticModel().unlocksTypes, kind) && Contains(innovation.StaticModel().unlocksIds, id);
}

/// A cap that is no number caps nothing.
bool Caps(const InnovationStaticModel& innovation, std::string_view zoneId, int level) {
    // A cap of 3 locks levels 3 and up and leaves level 2 free. With several entries for one zone
    // the lowest readable cap decides, because the loop goes on until one of them holds.
    for (std::size_t i = 0; i < innovation.EntryCount(); ++i) {
        const InnovationStaticModel::Entry entry = innovation.EntryAt(i);
        if (entry.type != InnovationUnlock::ZONE_MAX_LEVEL || entry.id != zoneId)
            continue;
        if (const std::optional<int> cap = TryParseInt(entry.value); cap && level >= *cap)
            return true;
    }
    return false;
}

template <class Predicate>
std::shared_ptr<InnovationController> FindFirst(const InnovationsSystem& innovations, Predicate matches) {
    for (const auto& innovation : innovations.Innovations())
        if (matches(*innovation))
            return innovation;
    return nullptr;
}

bool IsLocking(const std::shared_ptr<InnovationController>& innovation) {
    return innovation && !innovation->IsUnlocked();
}

bool IsNextInItsCategory(const InnovationsSystem& innovations, const InnovationStaticModel& innovation) {
    if (innovation.categoryOrder <= 0)
        return true;
    // For order 2 this looks for order 1 in the same category. If the numbers have a gap, no
    // predecessor is found and the innovation cannot be bought.
    const auto previous = FindFirst(innovations, [&](const InnovationController& other) {
        return other.StaticModel().category == innovation.category &&
               other.StaticModel().categoryOrder == innovation.categoryOrder - 1;
    });
    return previous && previous->IsUnlocked();
}

} // namespace

void InnovationsUseCases::Describe(Type<InnovationsUseCases>& type) {
    type.Inject<&InnovationsUseCases::_resourcesSystem>();
    type.Inject<&InnovationsUseCases::_innovationsSystem>();
}

bool InnovationsUseCases::CanUnlockInnovation(std::string_view innovationId) const {
    const InnovationsSystem& system = *_innovationsSystem;
    // Runs first because it also rejects unknown ids; without it Find could return null and the
    // next line would dereference it.
    if (!system.CanUnlockInnovation(innovationId))
        return false;
    // The shared pointer from Find is temporary, but the system's own list keeps the controller
    // alive, and with it this reference.
    const InnovationStaticModel& innovation = system.Find(innovationId)->StaticModel();
    return _resourcesSystem->Find(eResource::INNOVATION)->HasEnough(innovation.price) &&
           IsTierUnlocked(innovation.tier) && IsNextInItsCategory(system, innovation);
}

void InnovationsUseCases::UnlockInnovation(std::string_view innovationId) {
    if (!CanUnlockInnovation(innovationId))
        return;
    const auto innovation = _innovationsSystem->Find(innovationId);
    // Spent before Unlock, so that the save which unlocking triggers comes after both changes.
    _resourcesSystem->Find(eResource::INNOVATION)->Spend(innovation->StaticModel().price);
    innovation->Unlock();
}

bool InnovationsUseCases::IsCategoryUnlocked(std::string_view categoryId) const {
    const auto belongs = [&](const InnovationController& one) { return one.StaticModel().category == categoryId; };
    const auto opensIt = [&](const InnovationController& one) {
        // Asks the system and not this class's own CanUnlockInnovation, so a category can open
        // while the player cannot yet afford anything in it.
        return belongs(one) && (one.IsUnlocked() || _innovationsSystem->CanUnlockInnovation(one.Id()));
    };
    // The tier that counts is that of the category's first innovation in table order, whatever its
    // categoryOrder. An unknown category finds none and stays locked.
    const auto first = FindFirst(*_innovationsSystem, belongs);
    return first && IsTierUnlocked(first->StaticModel().tier) && FindFirst(*_innovationsSystem, opensIt);
}

bool InnovationsUseCases::IsTierUnlocked(int tier) const {
    // Before any tier row is reached the current tier is -1, so even tier 0 is closed.
    return _innovationsSystem->GetCurrentTier() >= tier;
}

std::shared_ptr<InnovationController> InnovationsUseCases::GetInnovationLockingBuild(std::string_view zoneId) const {
    return FindFirst(*_innovationsSystem,
                     [&](const InnovationController& one) { return Names(one, InnovationUnlock::ZONE_BUILD, zoneId); });
}

bool InnovationsUseCases::IsZoneBuildLockedByInnovation(std::string_view zoneId) const {
    // The first innovation that names the zone settles the answer: once it is unlocked, a later
    // one is not consulted.
    return IsLocking(GetInnovationLockingBuild(zoneId));
}

std::shared_ptr<InnovationController> InnovationsUseCases::GetInnovationLockingLevelUp(std::string_view zoneId,
                                                                                       int level) const {
    // Unlike the build lock, the search passes over unlocked innovations, so any unbought cap
    // counts. With a bought cap of 3 and an unbought cap of 5, level 4 is free and level 5 is
    // locked.
    return FindFirst(*_innovationsSystem, [&](const InnovationController& one) {
        return !one.IsUnlocked() && Caps(one.StaticModel(), zoneId, level);
    });
}

bool InnovationsUseCases::IsZoneLevelLockedByInnovation(std::string_view zoneId, int level) const {
    return GetInnovationLockingLevelUp(zoneId, level) != nullptr;
}

bool InnovationsUseCases::IsBonusLocked(std::string_view bonusId) const {
    return IsLocking(FindFirst(*_innovationsSystem, [&](const InnovationController& one) {
        return Names(one, InnovationUnlock::BONUS, bonusId);
    }));
}

bool InnovationsUseCases::CanZoneUseFeature(std::string_view zoneId, eFeatureType feature) const {
    // The comparison below is exact and the entries hold feature names in upper case, so the
    // enum's name is converted first.
    const std::string featureName = Strings::ToUpper(EnumName(feature));
    return !IsLocking(FindFirst(*_innovationsSystem, [&](const InnovationController& one) {
        return Names(one, InnovationUnlock::FEATURE, zoneId) && Contains(one.StaticModel().unlocksValues, featureName);
    }));
}

} // namespace Velkaro::Kelm
