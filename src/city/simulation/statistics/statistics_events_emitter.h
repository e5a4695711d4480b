/*
 * Turns three kinds of statistic change into one and the same reaction. The name and the new value
 * are ignored, because the quests are refreshed as a whole, so a burst of changes costs one full
 * refresh for each.
 */
#pragma once

#include "engine/container/injected.h"
#include "modules/statistics/statistics.h"

namespace Velkaro::Kelm {

class ILocalQuestsSystem;

class UISystem;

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
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
