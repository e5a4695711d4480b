#pragma once

#include "engine/scene/installer.h"
#include "systems/objects/base_models.h"
#include "systems/objects/building.h"
#include "systems/objects/characters.h"
#include "systems/quests/quest.h"

#include <functional>

namespace Velkaro::Core {

class CallBase;
class CallFactory;
class GameSettings;
class IAnalyticsProvider;
class IGameDynamicModel;
class IGameStaticModel;
class IMessageBusGlobalSubscriber;
class IStatisticsProvider;
class ServerTimeController;
class UserController;
struct OnCallBaseOk;

/// The server's quests: keeps their runtime objects in step with the records after every call, checks goals on the
/// client, and claims rewards at once and then on the server.
class QuestsSystem : public Object, public IInitializable {
public:
    using OnCall = std::function<void(CallBase&)>;

    static void Describe(Type<QuestsSystem>& type);

    /// Starts following the server's replies.
    void Initialize() override;

    /// Grants the rewards and removes the quest at once; the server's next reply is the judge.
    void Claim(QuestGroup& group, Quest& quest, OnCall onOk = {}, OnCall onFail = {});
    void DeleteClaimedQuest(QuestGroup& group, const Quest& quest);
    void Refresh(OnCall onOk = {}, OnCall onFail = {});

    void OnCallSuccess(const OnCallBaseOk& eventData);
    void AddNewQuestsToWarehouses();
    std::shared_ptr<Quest> ConsolidateQuestInWarehouses(const std::string& id);
    std::shared_ptr<QuestGroup> ConsolidateQuestGroupInWarehouses(const std::string& id);

    bool CheckQuestCompletion(const Quest& quest) const;
    /// A goal that names a progress record or a quest that does not exist is not met.
    bool CheckGoal(const std::string& checkType, const std::string& parameter, int initialValue, int targetValue) const;
    int GetCurrentProgress(const std::string& checkType, Quest::EContext context, const std::string& parameter,
                           int initialValue) const;
    static bool CheckValue(int initialValue, int currentValue, int targetValue) {
        return currentValue - initialValue >= targetValue - initialValue;
    }
    bool IsQuestCompleted(const Quest& quest) const { return quest.IsCompleted(); }
    bool CheckQuestsCompletion(const QuestGroup& questGroup) const;
    /// Over the groups that are available.
    bool CheckQuestsCompletion() const;
    bool IsGroupAvailable(const QuestGroup& group) const;
    bool IsQuestAvailable(const QuestGroup& group, const Quest& quest) const;

private:
    /// Of the goals whose check reads a value; none for the others.
    std::optional<int> CurrentValue(const std::string& checkType, const std::string& parameter) const;
    int ArenaLevel() const;
    static int HighestLevel(const std::vector<int>& levels);

    Injected<IWarehouse<Arena>> _arenasWarehouse;
    Injected<IWarehouse<Quest>> _questsWarehouse;
    Injected<IWarehouse<QuestGroup>> _questsGroupWarehouse;
    Injected<IWarehouse<Building>> _buildingsWarehouse;
    Injected<IWarehouse<Character>> _charactersWarehouse;
    Injected<IWarehouse<Item>> _itemsWarehouse;
    Injected<ServerTimeController> _serverTimeController;
    Injected<UserController> _userController;
    Injected<IStatisticsProvider> _statisticsSystem;
    Injected<CallFactory> _callFactory;
    Injected<Quest::Factory> _questFactory;
    Injected<QuestGroup::Factory> _questGroupFactory;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<GameSettings> _gameSettings;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<IAnalyticsProvider> _analyticsProvider;
};

class DIQuestsSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
