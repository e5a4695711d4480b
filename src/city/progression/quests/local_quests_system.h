#pragma once

#include "city/progression/quests/local_quest_group_controller.h"

namespace Velkaro::Kelm {

using LocalQuestGroupControllers = std::vector<std::shared_ptr<LocalQuestGroupController>>;

/// The city's quests. One group is active at a time: the first whose prize is unclaimed.
/// Before `Initialize` and after `Dispose` there are no groups, and nothing here does anything.
class ILocalQuestsSystem {
public:
    virtual ~ILocalQuestsSystem() = default;

    /// At most one, and none until the first `RefreshQuestGroups`.
    virtual const LocalQuestGroupControllers& ActiveQuestGroups() const = 0;
    virtual const LocalQuestGroupControllers& QuestGroups() const = 0;
    /// False without groups.
    virtual bool HasClaimedAllQuests() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void RefreshQuestGroups() = 0;
    /// Reads the statistics of the shown quests again.
    virtual void RefreshQuests() = 0;

    /// Null when there is none.
    virtual ILocalQuestGroupController* GetActiveQuestGroup() const = 0;
    // An unknown id is logged, and gives null.
    virtual ILocalQuestController* FindQuest(const std::string& id) const = 0;
    virtual ILocalQuestGroupController* FindQuestGroup(const std::string& id) const = 0;

    /// At the next `RefreshQuestGroups`, a region that a claimed prize has not opened yet starts to unlock again.
    virtual void LoadQuests(const std::optional<LocalQuestsSystemSaveModel>& saved) = 0;
    virtual LocalQuestsSystemSaveModel SaveQuests() const = 0;
};

/// Binds `ILocalQuestsSystem` and the services behind it.
class LocalQuestsModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
