#pragma once

#include <cstdint>

namespace Velkaro::Kelm {

/// An attribute keeps its value from one read to the next while the revision stands. Whatever changes something that
/// a modifier reads at its read (a zone's level or model, what a bonus counts on the map) moves the revision on.
/// Amounts of resources are not followed: a modifier that reads one says so, and its attribute is worked out afresh.
class AttributeInputs {
public:
    static std::uint64_t Revision() { return _revision; }
    static void Changed() { ++_revision; }

private:
    static inline std::uint64_t _revision = 1;
};

} // namespace Velkaro::Kelm
