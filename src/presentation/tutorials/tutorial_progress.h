#pragma once

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The tutorials' share of a save.
struct TutorialsPersistentData {
    static void Describe(Type<TutorialsPersistentData>& type);

    /// Always empty, but part of the save format.
    OrderedMap<std::string, int> tutorialsSteps;
    std::vector<std::string> completedTutorials;
};

/// Which tutorials are done. Ids that no tutorial bears any more are carried along.
class ITutorialProgressService {
public:
    virtual ~ITutorialProgressService() = default;

    virtual void Complete(const std::string& tutorialId) = 0;
    virtual bool IsCompleted(const std::string& tutorialId) const = 0;
    virtual void LoadPersistentData(const TutorialsPersistentData& data) = 0;
    virtual TutorialsPersistentData GeneratePersistentData() const = 0;
};

class TutorialProgressService final : public Object, public ITutorialProgressService {
public:
    void Complete(const std::string& tutorialId) override;
    bool IsCompleted(const std::string& tutorialId) const override;
    void LoadPersistentData(const TutorialsPersistentData& data) override;
    TutorialsPersistentData GeneratePersistentData() const override;

private:
    std::vector<std::string> _completedTutorials;
};

} // namespace Velkaro::Core
