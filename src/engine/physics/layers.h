#pragma once

#include "engine/fwd.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Velkaro::Engine {

/// A set of object layers, one bit each. Names are resolved to bits once, so a query compares bits, never text.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Everything() { return {}; }
    static constexpr LayerMask Nothing() { return {0}; }

    bool Contains(std::uint32_t layerBit) const { return (bits & layerBit) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <class T>
struct Codec;
class Reader;

/// In a scene file, a list of layer names, or "Everything".
template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Json& source, Reader& reader);
    static Json Write(const LayerMask& mask);
};

namespace Layers {

/// At most 32 names in a run; the first use of a name gives it the next free bit, and a 33rd name is an error.
std::uint32_t Bit(std::string_view name);
/// The mask of these layers: `Layers::Mask({"Obstacle", "Ground"})`.
LayerMask Mask(std::initializer_list<std::string_view> names);
/// The same for names read from a scene file.
LayerMask Mask(std::span<const std::string> names);
/// The name that has this bit, or an empty one.
std::string NameOf(std::uint32_t layerBit);

} // namespace Layers

} // namespace Velkaro::Engine
