#pragma once

#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Drovane {

/// What a paid continue gives: full health after a death, and the time given back.
class SecondChanceWidget : public Prototype::BaseWidget {
public:
    static void Describe(Type<SecondChanceWidget>& type);

    /// "+30s": the seconds given back, with no limit on the units.
    void SetData(bool hasRanOutOfTime, int addedTime);

private:
    Ref<SceneObject> _fullHpBenefit;
    Ref<Label> _addedTimeLabel;
};

/// What leaving or losing a level costs: the lives, the money found in it (when any) and the streak's bag (from the
/// second tier on).
class YouWillLoseWidget : public Prototype::BaseWidget {
public:
    static void Describe(Type<YouWillLoseWidget>& type);

    void SetData(int livesLost, int goldLost, int currentStreakTier);

private:
    Ref<Label> _livesLostLabel;
    Ref<SceneObject> _bagLost;
    Ref<Image> _bagLostIcon;
    Ref<SceneObject> _goldLost;
    Ref<Label> _goldLostLabel;
};

} // namespace Velkaro::Drovane
