#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Kelm {

class GridSystem;

/// A feature's icon above its cell.
class WorldFeatureInfoWidget : public Component {
public:
    struct Model {
        Vec3 position{0};
        std::string iconLabel;
    };

    static void Describe(Type<WorldFeatureInfoWidget>& type);

    static constexpr float FadeSeconds = 0.2f;

    /// Leaves it transparent.
    void SetData(const Model& model);
    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }

private:
    void FadeTo(float alpha);

    Ref<Label> _iconLabel;
};

/// Shows the icons of all features while the view is zoomed out beyond the threshold of the general settings.
class FeatureInfoSwitch {
public:
    /// Only crossing the threshold changes anything.
    void SetZoom(const GridSystem& grid, float zoom);
    void Refresh(const GridSystem& grid);
    void Show(const GridSystem& grid);
    void Hide(const GridSystem& grid);

private:
    bool _areFeatureInfoWidgetsShown = false;
    bool _showFeatureInfoWidgetsByZoom = false;
};

/// The map's own switch for the feature icons. It does not follow the camera.
class GridFeaturesController : public Core::SingletonBehaviour<GridFeaturesController> {
public:
    static void Describe(Type<GridFeaturesController>& type);

    void RefreshWidgets();
    void RefreshFeatureInfoWidgets();
    void ShowWorldFeatureInfoWidgets();
    void HideWorldFeatureInfoWidgets();

private:
    Injected<GridSystem> _gridSystem;
    FeatureInfoSwitch _widgets;
    float _lastZoom = 0;
};

} // namespace Velkaro::Kelm
