/*
 * Gives the saved fields the names they are stored and configured under.
 */
#include "server/save/save_service.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void GamePersistentModelBase::Describe(Type<GamePersistentModelBase>& type) {
    // Kept in each saved copy, as a load compares these times to find the newest one.
    type.Field<&GamePersistentModelBase::timestamp>("timestamp");
}

void SaveSettings::Describe(Type<SaveSettings>& type) {
    type.Field<&SaveSettings::minSecondsBetweenRemoteSaves>("minSecondsBetweenRemoteSaves");
    type.Field<&SaveSettings::localSaveFilePath>("localSaveFilePath");
    type.Field<&SaveSettings::remoteSaveFilePath>("remoteSaveFilePath");
    type.Field<&SaveSettings::encodeKey>("encodeKey");
    type.Field<&SaveSettings::salt>("salt");
}

} // namespace Velkaro::Core
