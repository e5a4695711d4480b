/*
 * Gives four records of prizes, spins and chests their field tables, so that reflection can reach
 * a member by its text name. Each `Describe` only adds pairs of member and name to the `Type`
 * object it receives, and touches no record. The names are plain strings that the compiler doesn't
 * compare with the members, so renaming a member leaves its key as it was.
 */
#include "model/records/prize_records.h"

#include "engine/reflect/type.h"
#include "kernel/json/unix_date_time_converter.h"

namespace Velkaro::Core {

// The parameter `type` hides the member of that name, hence the qualified form. The member is
// registered as text, not as a `GachaType`: a name outside the enum stays in the record, and only
// `GetType` turns it into `NONE`.
void GachaPrizesModel::Describe(Type<GachaPrizesModel>& type) {
    type.Field<&GachaPrizesModel::type>("type");
    type.Field<&GachaPrizesModel::json>("json");
    type.Field<&GachaPrizesModel::value>("value");
    type.Field<&GachaPrizesModel::highlight>("highlight");
    type.Field<&GachaPrizesModel::items_created>("items_created");
    type.Field<&GachaPrizesModel::characters_created>("characters_created");
    type.Field<&GachaPrizesModel::extraValue>("extraValue");
    type.Field<&GachaPrizesModel::extraGems>("extraGems");
}

void GachaSpinStaticModel::Describe(Type<GachaSpinStaticModel>& type) {
    type.Field<&GachaSpinStaticModel::id>("id");
    type.Field<&GachaSpinStaticModel::active>("active");
    type.Field<&GachaSpinStaticModel::show_timer>("show_timer");
    type.Field<&GachaSpinStaticModel::store_location>("store_location");
    type.Field<&GachaSpinStaticModel::store_highlighted>("store_highlighted");
    type.Field<&GachaSpinStaticModel::start_date>("start_date");
    type.Field<&GachaSpinStaticModel::end_date>("end_date");
    type.Field<&GachaSpinStaticModel::free_every_minutes>("free_every_minutes");
    type.Field<&GachaSpinStaticModel::gacha>("gacha");
    type.Field<&GachaSpinStaticModel::resource>("resource");
    type.Field<&GachaSpinStaticModel::amount>("amount");
}

void ChestStaticModel::Describe(Type<ChestStaticModel>& type) {
    type.Field<&ChestStaticModel::id>("id");
    type.Field<&ChestStaticModel::gacha>("gacha");
    type.Field<&ChestStaticModel::time_to_open>("time_to_open");
    type.Field<&ChestStaticModel::icon>("icon");
    type.Field<&ChestStaticModel::name>("name");
}

// The two times are `DateTime` moments, while `time_to_open` in the template is a count of
// seconds.
void ChestDynamicModel::Describe(Type<ChestDynamicModel>& type) {
    type.Field<&ChestDynamicModel::id>("id");
    type.Field<&ChestDynamicModel::templateId>("templateId");
    type.Field<&ChestDynamicModel::arena>("arena");
    type.Field<&ChestDynamicModel::isOpening>("isOpening");
    type.Field<&ChestDynamicModel::startOpenTime>("startOpenTime");
    type.Field<&ChestDynamicModel::finishOpenTime>("finishOpenTime");
}

} // namespace Velkaro::Core
