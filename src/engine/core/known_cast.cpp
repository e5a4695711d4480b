#include "engine/core/known_cast.h"

#include <array>
#include <utility>

namespace Velkaro::Engine::Detail {
namespace {

struct Known {
    std::uintptr_t cast = 0;
    const std::type_info* type = nullptr;
    KnownCastAnswer answer;
};

/// Each pair of a cast and a class has two places to be in, the one last used first, chosen by a hash that mixes all
/// the bits of both: with one place each, a few of the many pairs that a frame asks for could keep taking each other's
/// place, as the addresses of a build fell.
using Set = std::array<Known, 2>;
constexpr std::size_t Sets = 256;
thread_local std::array<Set, Sets> known{};

Set& SetOf(std::uintptr_t cast, const std::type_info& type) {
    const auto castKey = static_cast<std::uint64_t>(cast);
    const auto typeKey = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type));
    const std::uint64_t hash = (castKey ^ (typeKey * 0x9E3779B97F4A7C15u)) * 0xBF58476D1CE4E5B9u;
    return known[(hash >> 32) % Sets];
}

} // namespace

const KnownCastAnswer* FindKnownCast(std::uintptr_t cast, const std::type_info& type) {
    Set& set = SetOf(cast, type);
    const auto matches = [&](const Known& entry) { return entry.cast == cast && entry.type == &type; };
    if (matches(set[0]))
        return &set[0].answer;
    if (!matches(set[1]))
        return nullptr;
    std::swap(set[0], set[1]);
    return &set[0].answer;
}

void RememberCast(std::uintptr_t cast, const std::type_info& type, KnownCastAnswer answer) {
    Set& set = SetOf(cast, type);
    set[1] = set[0];
    set[0] = {cast, &type, answer};
}

} // namespace Velkaro::Engine::Detail
