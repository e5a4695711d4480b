#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Velkaro::Core {

/// Makes the mesh of its object flash white, as when it is hit.
class MaterialFlasher : public Component {
public:
    static void Describe(Type<MaterialFlasher>& type);

    /// Starts over if it is flashing.
    void StartFlash();

private:
    void OnCreate() override;
    void OnEnable() override { SetAmount(0); }
    Routine Flash();
    void SetAmount(float amount);

    /// In seconds. The white has faded after half of it.
    float _flashDuration = 0.1f;
    std::string _flashAmountPropertyName = "_FlashAmount";

    /// The renderer's own copy.
    Ref<Material> _material;
    RoutineHandle _flash;
};

} // namespace Velkaro::Core
