/*
 * Stores bools, 64-bit integers and structured values in a preference store through its ints and
 * strings. A long is split over two int keys, and a structured value goes through JSON and Base64
 * into one string. Reading reverses the same steps, so the key suffixes and the encoding must stay
 * as they are for saved values to remain readable.
 */
#include "kernel/utils/preferences_x.h"

#include "engine/core/log.h"
#include "engine/crypto/encoding.h"
#include "engine/reflect/codec.h"
#include "engine/storage/preferences.h"

namespace Velkaro::Core::PreferencesX {

namespace {

std::string LowKey(std::string_view name) {
    return std::string(name) + "_lowBits";
}

std::string HighKey(std::string_view name) {
    return std::string(name) + "_highBits";
}

} // namespace

bool SetBool(std::string_view name, bool value) {
    Preferences::SetInt(name, value ? 1 : 0);
    return true;
}

bool GetBool(std::string_view name, bool defaultValue) {
    return Preferences::GetInt(name, defaultValue ? 1 : 0) == 1;
}

void SetLong(std::string_view name, std::int64_t value) {
    Preferences::SetInt(LowKey(name), static_cast<int>(value));
    Preferences::SetInt(HighKey(name), static_cast<int>(value >> 32));
}

std::int64_t GetLong(std::string_view name, std::int64_t defaultValue) {
    // The unsigned type stops the low half's sign from spreading into the high half. 3000000000 is
    // stored as high 0 and low -1294967296, and the cast turns that low half back into 3000000000.
    // Each half falls back to its own part of the default, so with neither key stored the default
    // comes back whole.
    const auto low = static_cast<std::uint32_t>(Preferences::GetInt(LowKey(name), static_cast<int>(defaultValue)));
    const std::int64_t high = Preferences::GetInt(HighKey(name), static_cast<int>(defaultValue >> 32));
    return high << 32 | low;
}

template <class T>
void Set(std::string_view name, const T& value) {
    Preferences::SetString(name, ToBase64(ToJson(value).Dump()));
}

template <class T>
T Get(std::string_view name, T defaultValue) {
    // Checked first so that a value never saved gives the default without being logged as corrupt.
    if (!Preferences::HasKey(name))
        return defaultValue;
    try {
        return FromJson<T>(Json::Parse(FromBase64(Preferences::GetString(name))));
    } catch (const ParseError&) {
        Log::Error("Corrupt preference file for {}", name);
        return defaultValue;
    }
}

void DeleteKey(std::string_view name) {
    // The caller does not say which kind was stored, so the plain name and both halves of a long
    // are deleted together.
    for (const std::string& key : {std::string(name), LowKey(name), HighKey(name)})
        Preferences::DeleteKey(key);
}

void DeleteAll() {
    Preferences::DeleteAll();
}

// The template bodies are visible in this source file alone, so a type without its pair of lines
// here compiles elsewhere but fails to link. Another type needs both a Set and a Get.
template void Set(std::string_view, const Vec2&);
template Vec2 Get(std::string_view, Vec2);
template void Set(std::string_view, const Vec3&);
template Vec3 Get(std::string_view, Vec3);
template void Set(std::string_view, const Quat&);
template Quat Get(std::string_view, Quat);
template void Set(std::string_view, const Color&);
template Color Get(std::string_view, Color);
template void Set(std::string_view, const std::vector<Vec2>&);
template std::vector<Vec2> Get(std::string_view, std::vector<Vec2>);
template void Set(std::string_view, const std::vector<Vec3>&);
template std::vector<Vec3> Get(std::string_view, std::vector<Vec3>);
template void Set(std::string_view, const std::vector<Quat>&);
template std::vector<Quat> Get(std::string_view, std::vector<Quat>);
template void Set(std::string_view, const std::vector<Color>&);
template std::vector<Color> Get(std::string_view, std::vector<Color>);
template void Set(std::string_view, const std::vector<int>&);
template std::vector<int> Get(std::string_view, std::vector<int>);
template void Set(std::string_view, const std::vector<float>&);
template std::vector<float> Get(std::string_view, std::vector<float>);
template void Set(std::string_view, const std::vector<bool>&);
template std::vector<bool> Get(std::string_view, std::vector<bool>);
template void Set(std::string_view, const std::vector<std::string>&);
template std::vector<std::string> Get(std::string_view, std::vector<std::string>);

} // namespace Velkaro::Core::PreferencesX
