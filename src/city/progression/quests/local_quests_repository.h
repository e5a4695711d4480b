#pragma once

#include "city/progression/quests/local_quest_models.h"

namespace Velkaro::Kelm {

class GameStaticModel;

class ILocalQuestsRepository {
public:
    using Group = std::shared_ptr<const LocalQuestGroupStaticModel>;

    virtual ~ILocalQuestsRepository() = default;

    /// In the game data's order.
    virtual std::vector<Group> LocalQuestGroups() = 0;
    /// An unknown id is logged, and gives null.
    virtual Group FindQuestGroup(const std::string& id) = 0;
};

/// Turns the game data's rows into static models, at the first request.
class LocalQuestsRepository final : public ILocalQuestsRepository {
public:
    static void Describe(Type<LocalQuestsRepository>& type);

    std::vector<Group> LocalQuestGroups() override;
    Group FindQuestGroup(const std::string& id) override;

private:
    void InitCache();

    Injected<GameStaticModel> _gameStaticModel;
    std::optional<OrderedMap<std::string, Group>> _cache;
};

} // namespace Velkaro::Kelm
