/*
 * Plays a light, medium or heavy vibration if the player's preference and the minimum gap both
 * allow it. All three strengths share one last time, so a light one can hold back a heavy one.
 */
#include "services/haptics/haptics_system.h"

#include "engine/container/container.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "platform/haptics.h"

namespace Velkaro::Core::HapticsSystem {

namespace {

struct LastVibration : Object {
    double time = 0;
};

void Play(Platform::HapticFeedback feedback) {
    if (!IsVibrationEnabled() || !CanVibrate())
        return;
    // Recorded only for vibrations that pass the check, so dropped requests do not lengthen the
    // wait: after one at 1.00, a request at 1.20 is dropped and one at 1.25 plays.
    Runtime::Get<LastVibration>().time = Time::Now();
    Scenes::Project().GetContainer().Resolve<Platform::IHapticsService>().Play(feedback);
}

} // namespace

bool IsVibrationEnabled() {
    // Vibration is on until the player chooses otherwise.
    return Preferences::GetInt(VIBRATION_ENABLED_PREFERENCES_INDEX, 1) == 1;
}

void ToogleVibration(bool enable) {
    Preferences::SetInt(VIBRATION_ENABLED_PREFERENCES_INDEX, enable);
}

bool CanVibrate() {
    return Time::Now() - Runtime::Get<LastVibration>().time >= MAX_TIME_BETWEEN_VIBRATIONS;
}

void LightFeedback() {
    Play(Platform::HapticFeedback::CONTEXT_CLICK);
}

void MediumFeedback() {
    Play(Platform::HapticFeedback::VIRTUAL_KEY);
}

void HeavyFeedback() {
    Play(Platform::HapticFeedback::LONG_PRESS);
}

} // namespace Velkaro::Core::HapticsSystem
