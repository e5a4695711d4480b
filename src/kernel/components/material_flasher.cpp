/*
 * Fades a float property of the renderer's material from 1 to 0 over several frames, in a routine
 * of which one runs at a time.
 */
#include "kernel/components/material_flasher.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"

namespace Velkaro::Core {

void MaterialFlasher::Describe(Type<MaterialFlasher>& type) {
    type.Field<&MaterialFlasher::_flashDuration>("flashDuration");
    type.Field<&MaterialFlasher::_flashAmountPropertyName>("flashAmountPropertyName");
    type.Operation<&MaterialFlasher::StartFlash>("StartFlash");
}

void MaterialFlasher::OnCreate() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) {
        _material = &renderer->TakeOwnMaterial();
        return;
    }
    Log::Warning("No se encontró un Renderer en {}. El script DamageFlash no funcionará.", Name());
    SetEnabled(false);
}

void MaterialFlasher::StartFlash() {
    // Two routines at once would write the same property in turn, so the old one ends first.
    _flash.Stop();
    _flash = StartRoutine(Flash());
}

Routine MaterialFlasher::Flash() {
    for (float elapsed = 0; elapsed < _flashDuration; elapsed += Time::Delta()) {
        // At a duration of 0.1 the time 0 gives 1, 0.025 gives 0.5, and from 0.05 on the clamp
        // holds the amount at 0.
        SetAmount(1 - Clamp01(elapsed / (_flashDuration / 2)));
        co_await NextFrame();
    }
    // A long frame can end the loop before the fade is done, so the end value is set here. A
    // duration of 0 skips the loop altogether.
    SetAmount(0);
}

void MaterialFlasher::SetAmount(float amount) {
    // Empty when OnCreate found no renderer.
    if (_material)
        _material->SetFloat(_flashAmountPropertyName, amount);
}

} // namespace Velkaro::Core
