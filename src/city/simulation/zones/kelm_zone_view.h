#pragma once

#include "city/simulation/zones/zone_view.h"

namespace Velkaro::Kelm {

class BuildingBarWidget;

/// A city zone's visual, with the timer and the markers above it.
class KelmZoneView : public ZoneView {
public:
    static void Describe(Type<KelmZoneView>& type);

    void Initialize() override;
    void Tick(float deltaTime) override;

    /// May be none.
    const Ref<BuildingBarWidget>& BuildingBar() const { return _buildingBar; }
    /// What the level-up markers and each turn's yield hang from.
    Transform& WorldDeltasParent() const;
    void SetProsperityVisibility(bool visible);
    void Bounce();

private:
    Ref<BuildingBarWidget> _buildingBar;
    Ref<Transform> _worldDeltasParent;
    Ref<SceneObject> _prosperityIndicator;
};

} // namespace Velkaro::Kelm
