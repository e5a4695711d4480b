/*
 * Maps the saved tutorial model to the two named fields, whose entries belong together by index,
 * for reflection.
 */
#include "survival/world/tutorials/tutorial_ports.h"

#include "engine/reflect/type.h"

namespace Velkaro::Drovane {

void DrovaneTutorialPersistenceModel::Describe(Type<DrovaneTutorialPersistenceModel>& type) {
    type.Field<&DrovaneTutorialPersistenceModel::tutorialId>("tutorialId");
    type.Field<&DrovaneTutorialPersistenceModel::isCompleted>("isCompleted");
}

} // namespace Velkaro::Drovane
