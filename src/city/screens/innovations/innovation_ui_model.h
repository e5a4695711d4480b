#pragma once

#include "city/progression/innovations/innovations_system.h"
#include "city/simulation/resources/resource.h"
#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/fwd.h"
#include "presentation/fwd.h"

namespace Velkaro::Kelm {

inline constexpr std::string_view INNOVATIONS_SHEET = "INNOVATIONS";

class BonusesUIService;
class InnovationsSystem;

/// Finds the innovations' icons.
class InnovationsUIService : public Core::Singleton<InnovationsUIService> {
public:
    static void Describe(Type<InnovationsUIService>& type);

    /// Null for an unknown id.
    std::shared_ptr<Sprite> GetInnovationIcon(std::string_view innovationId) const;

private:
    Injected<Core::IAssetProvider> _assetProvider;
    Injected<InnovationsSystem> _innovationsSystem;
};

/// What the screens say of one innovation.
class InnovationUIModel {
public:
    InnovationUIModel() = default;
    explicit InnovationUIModel(std::shared_ptr<const InnovationController> innovation)
        : _controller(std::move(innovation)) {}

    /// One for each innovation of the category, in the category's order. Throws when there is none.
    static std::vector<InnovationUIModel> OfCategory(const InnovationsSystem& system, std::string_view categoryId);
    /// The last that is unlocked, or else the first.
    static const InnovationUIModel& CurrentOf(const std::vector<InnovationUIModel>& category);

    const InnovationStaticModel& StaticModel() const { return _controller->StaticModel(); }
    const std::string& Id() const { return _controller->Id(); }
    bool IsUnlocked() const { return _controller->IsUnlocked(); }
    std::shared_ptr<Sprite> Icon(const InnovationsUIService& icons) const { return icons.GetInnovationIcon(Id()); }
    /// Counts from 1.
    std::string OrderLabel() const;
    OrderedMap<eResource, double> Price() const { return {{eResource::INNOVATION, StaticModel().price}}; }
    /// A "- " line for each unlock entry.
    std::string Description(const BonusesUIService& bonuses) const;

private:
    static std::string GenerateBonusDescription(const InnovationStaticModel::Entry& entry,
                                                const BonusesUIService& bonuses);

    std::shared_ptr<const InnovationController> _controller;
};

} // namespace Velkaro::Kelm
