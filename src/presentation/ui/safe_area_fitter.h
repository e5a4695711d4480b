#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/window/screen.h"

#include <array>

namespace Velkaro::Core {

struct OrientationData {
    static void Describe(Type<OrientationData>& type);

    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Rect safeArea = {};
};

/// A device's safe area in each orientation, for authoring.
class SimulatedDeviceData : public Asset {
public:
    static void Describe(Type<SimulatedDeviceData>& type);

    const OrientationData& Portrait() const { return orientationData[0]; }
    const OrientationData& PortraitUpsideDown() const { return orientationData[1]; }
    const OrientationData& LandscapeLeft() const { return orientationData[2]; }
    const OrientationData& LandscapeRight() const { return orientationData[3]; }

    std::string deviceName;
    std::array<OrientationData, 4> orientationData{{{ScreenOrientation::Portrait},
                                                    {ScreenOrientation::PortraitUpsideDown},
                                                    {ScreenOrientation::LandscapeLeft},
                                                    {ScreenOrientation::LandscapeRight}}};
    std::string notes;
};

/// Anchors a rectangle, whose parent covers the screen, to the safe area, and follows the screen's changes.
class SafeAreaFitter : public Component {
public:
    static void Describe(Type<SafeAreaFitter>& type);

    /// The device's, less the insets that are to be ignored.
    Rect SafeArea() const;
    void FitToSafeArea();

protected:
    virtual void OnScreenChanged();

private:
    /// What a fit is computed from.
    struct Inputs {
        ScreenOrientation orientation;
        Vec2Int resolution;
        Rect safeArea;
        Vec2 offset;
        bool symmetric;

        bool operator==(const Inputs&) const = default;
    };

    void OnCreate() override;
    void OnUpdate() override;

    Inputs CurrentInputs() const;
    void Anchor(const Inputs& inputs);

    /// Its own unless set.
    Ref<RectTransform> _safeArea;
    /// Gives the side opposite the notch the same inset.
    bool _ensureNotchSymmetry = false;
    bool _ignoreVerticalSafeArea = false;
    bool _ignoreTopSafeArea = true;
    bool _ignoreBottomSafeArea = true;
    bool _applyOffset = false;
    /// Pixels, on every side.
    Vec2 _offset{0};
    // For authoring only.
    bool _simulateDevice = false;
    ScreenOrientation _simulatedOrientation = ScreenOrientation::LandscapeLeft;
    std::shared_ptr<SimulatedDeviceData> _simulatedDevice;
    bool _activateDebugInfo = false;
    Ref<SceneObject> _debugInfo;
    Ref<Label> _debugLabel;

    std::optional<Inputs> _lastFit;
};

} // namespace Velkaro::Core
