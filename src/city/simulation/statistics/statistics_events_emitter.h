#pragma once

#include "modules/statistics/statistics.h"

namespace Velkaro::Kelm {

class ILocalQuestsSystem;

/// Has the local quests check their goals whenever any statistic changes.
class StatisticsEventsEmitter : public Prototype::IStatisticsEventsEmitter {
public:
    static void Describe(Type<StatisticsEventsEmitter>& type);

    void OnStatisticDoubleChanged(const std::string&, double) override { RefreshQuests(); }
    void OnStatisticFloatChanged(const std::string&, float) override { RefreshQuests(); }
    void OnStatisticIntChanged(const std::string&, int) override { RefreshQuests(); }

private:
    void RefreshQuests();

    Injected<ILocalQuestsSystem> _localQuestsSystem;
};

} // namespace Velkaro::Kelm
