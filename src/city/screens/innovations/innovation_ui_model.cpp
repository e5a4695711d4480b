/*
 * Turns innovations into what the screens show: icons, order numbers and descriptions.
 * InnovationUIModel wraps a shared controller and reads from it at each call, so the menu and the
 * tree can keep their lists and still see an unlock.
 */
#include "city/screens/innovations/innovation_ui_model.h"

#include "city/screens/kit/localization_utils.h"
#include "city/screens/placement/bonuses_ui_service.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "engine/ui/sprite.h"
#include "presentation/assets/asset_provider.h"

#include <ranges>

namespace Velkaro::Kelm {

void InnovationsUIService::Describe(Type<InnovationsUIService>& type) {
    type.Inject<&InnovationsUIService::_assetProvider>();
    type.Inject<&InnovationsUIService::_innovationsSystem>();
}

std::shared_ptr<Sprite> InnovationsUIService::GetInnovationIcon(std::string_view innovationId) const {
    const auto innovation = _innovationsSystem->Find(innovationId);
    if (!innovation)
        return nullptr;
    return _assetProvider->ProvideResourceByName<Sprite>(innovation->StaticModel().icon, false,
                                                         Core::CleanType::ON_EXIT_SCENE);
}

std::vector<InnovationUIModel> InnovationUIModel::OfCategory(const InnovationsSystem& system,
                                                             std::string_view categoryId) {
    std::vector<InnovationUIModel> models;
    for (const auto& innovation : system.FindCategory(categoryId))
        models.emplace_back(innovation);
    // Callers use front and back of the result without a check, which this makes valid.
    if (models.empty())
        throw Error("There is no innovation in the category \"{}\"", categoryId);
    return models;
}

// Searches from the end, so with the first and third of three unlocked it gives the third, even
// though the second is locked. The reference points into the given list, which must outlive it.
const InnovationUIModel& InnovationUIModel::CurrentOf(const std::vector<InnovationUIModel>& category) {
    for (const InnovationUIModel& innovation : std::views::reverse(category))
        if (innovation.IsUnlocked())
            return innovation;
    return category.front();
}

std::string InnovationUIModel::OrderLabel() const {
    return std::to_string(StaticModel().categoryOrder + 1);
}

// Two entries give two lines with no line break after the second; no entries give an empty text.
std::string InnovationUIModel::Description(const BonusesUIService& bonuses) const {
    std::string lines;
    for (std::size_t i = 0; i < StaticModel().EntryCount(); ++i)
        lines += "- " + GenerateBonusDescription(StaticModel().EntryAt(i), bonuses) + "\n";
    return Strings::TrimEnd(lines, "\n");
}

std::string InnovationUIModel::GenerateBonusDescription(const InnovationStaticModel::Entry& entry,
                                                        const BonusesUIService& bonuses) {
    // Reads the entry's id as a zone, so it fits only the kinds of entry whose id names one.
    const auto aboutZone = [&](std::string_view key) {
        return Strings::Replace(Localization::Get(key, INNOVATIONS_SHEET), "{zone}",
                                LocalizationUtils::GetZoneName(entry.id));
    };
    if (entry.type == InnovationUnlock::ZONE_BUILD)
        return aboutZone("NEW_ZONE_DESC");
    // The zone is filled in first, then the feature as an inline sprite: the value "Market" asks
    // for the sprite feature_market.
    if (entry.type == InnovationUnlock::FEATURE)
        return Strings::Replace(aboutZone("ZONE_OVER_FEATURE_DESC"), "{feature}",
                                fmt::format("<sprite name=\"feature_{}\">", Strings::ToLower(entry.value)));
    // Here the id names a bonus and not a zone, so the text comes from the bonuses service.
    if (entry.type == InnovationUnlock::BONUS)
        return bonuses.GetBonusDescription(entry.id, 0);
    // Said in words too, so that the card never ends in a bullet with nothing after it.
    if (entry.type == InnovationUnlock::ZONE_MAX_LEVEL)
        return Strings::Replace(aboutZone("ZONE_MAX_LEVEL_DESC"), "{level}", entry.value);
    return {};
}

} // namespace Velkaro::Kelm
