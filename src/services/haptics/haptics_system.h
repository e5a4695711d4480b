#pragma once

#include "engine/fwd.h"

#include <string_view>

namespace Velkaro::Core {

/// Short vibrations. One that is asked for too soon after the last is dropped.
namespace HapticsSystem {

inline constexpr std::string_view VIBRATION_ENABLED_PREFERENCES_INDEX = "49c1c86c4dbbbe63d7522ee8395fc5f0";
/// In seconds of scaled time.
inline constexpr double MAX_TIME_BETWEEN_VIBRATIONS = 0.25;

bool IsVibrationEnabled();
void ToogleVibration(bool enable);
bool CanVibrate();

void LightFeedback();
void MediumFeedback();
void HeavyFeedback();

} // namespace HapticsSystem

} // namespace Velkaro::Core
