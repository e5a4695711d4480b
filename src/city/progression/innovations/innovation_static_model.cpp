/*
 * Names the fields of innovations and of their tiers for the type system, and reads the unlocks of
 * an innovation as rows across three parallel lists.
 */
#include "city/progression/innovations/innovation_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void InnovationStaticModel::Describe(Type<InnovationStaticModel>& type) {
    type.Field<&InnovationStaticModel::id>("id");
    type.Field<&InnovationStaticModel::tier>("tier");
    type.Field<&InnovationStaticModel::unlocked>("unlocked");
    type.Field<&InnovationStaticModel::category>("category");
    type.Field<&InnovationStaticModel::categoryOrder>("categoryOrder");
    type.Field<&InnovationStaticModel::price>("price");
    type.Field<&InnovationStaticModel::requirements>("requirements");
    // This list and the next two belong together by position: the same index in each describes one
    // unlock.
    type.Field<&InnovationStaticModel::unlocksTypes>("unlocksTypes");
    type.Field<&InnovationStaticModel::unlocksIds>("unlocksIds");
    type.Field<&InnovationStaticModel::unlocksValues>("unlocksValues");
    type.Field<&InnovationStaticModel::icon>("icon");
}

// A list too short for the index gives an empty text instead of failing. With two types, two ids
// and one value, index 1 has a type and an id but an empty value, and index 2 is empty throughout.
InnovationStaticModel::Entry InnovationStaticModel::EntryAt(std::size_t index) const {
    const auto textOf = [index](const std::vector<std::string>& texts) {
        return index < texts.size() ? std::string_view(texts[index]) : std::string_view();
    };
    return {textOf(unlocksTypes), textOf(unlocksIds), textOf(unlocksValues)};
}

void InnovationTierStaticModel::Describe(Type<InnovationTierStaticModel>& type) {
    type.Field<&InnovationTierStaticModel::id>("id");
    type.Field<&InnovationTierStaticModel::tier>("tier");
    type.Field<&InnovationTierStaticModel::requirement>("requirement");
}

} // namespace Velkaro::Kelm
