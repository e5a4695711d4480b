#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

/// Chooses, once there is a main camera, whether a canvas scales with the width (phones) or the height (tablets).
class iPadCanvasScaler final : public Component {
public:
    static void Describe(Type<iPadCanvasScaler>& type);

    void AdjustForMobile();
    void AdjustForTablet();

private:
    void OnEnable() override;
    Routine Setup();

    Ref<CanvasScaler> _canvasScaler;
    bool _isSetup = false;
};

} // namespace Velkaro::Core
