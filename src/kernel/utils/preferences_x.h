#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Core::PreferencesX {

// The kinds of value that the preferences cannot hold themselves.

/// As the int 1 or 0. Any other number reads as false. Gives true, as the store takes every write.
bool SetBool(std::string_view name, bool value);
bool GetBool(std::string_view name, bool defaultValue = false);

/// As two ints, under the name plus "_lowBits" and "_highBits".
void SetLong(std::string_view name, std::int64_t value);
std::int64_t GetLong(std::string_view name, std::int64_t defaultValue = 0);

/// As Base64 text. `T` is `Vec2`, `Vec3`, `Quat` or `Color`, or a `std::vector` of those or of ints, floats, bools or
/// texts. Damaged text is logged, and gives the default.
template <class T>
void Set(std::string_view name, const T& value);
template <class T>
T Get(std::string_view name, T defaultValue = {});

/// Whatever its kind.
void DeleteKey(std::string_view name);
void DeleteAll();

} // namespace Velkaro::Core::PreferencesX
