/*
 * Keeps the ids of completed tutorials in order of completion and converts them to and from save
 * data.
 */
#include "presentation/tutorials/tutorial_progress.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void TutorialsPersistentData::Describe(Type<TutorialsPersistentData>& type) {
    type.Field<&TutorialsPersistentData::tutorialsSteps>("tutorialsSteps");
    type.Field<&TutorialsPersistentData::completedTutorials>("completedTutorials");
}

void TutorialProgressService::Complete(const std::string& tutorialId) {
    // Completing twice adds no second entry.
    if (!IsCompleted(tutorialId))
        _completedTutorials.push_back(tutorialId);
}

bool TutorialProgressService::IsCompleted(const std::string& tutorialId) const {
    return std::ranges::find(_completedTutorials, tutorialId) != _completedTutorials.end();
}

void TutorialProgressService::LoadPersistentData(const TutorialsPersistentData& data) {
    // Replaces the progress held so far, without merging.
    _completedTutorials = data.completedTutorials;
}

TutorialsPersistentData TutorialProgressService::GeneratePersistentData() const {
    // Filled by position: the empty braces are `tutorialsSteps`, so the struct's field order
    // matters.
    return {{}, _completedTutorials};
}

} // namespace Velkaro::Core
