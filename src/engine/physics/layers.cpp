#include "engine/physics/layers.h"

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/runtime/runtime.h"

#include <vector>

namespace Velkaro::Engine {
namespace {

/// The names that have a bit in this run, in the order of their bits.
class LayerNames final : public Object {
public:
    std::uint32_t Bit(std::string_view name) {
        for (std::size_t index = 0; index < _names.size(); ++index)
            if (_names[index] == name)
                return 1u << index;
        if (_names.size() == 32)
            throw Error("There is no bit left for the layer \"{}\": a run has at most 32", name);
        _names.emplace_back(name);
        return 1u << (_names.size() - 1);
    }

private:
    std::vector<std::string> _names;
};

} // namespace

std::uint32_t Layers::Bit(std::string_view name) {
    return Runtime::Get<LayerNames>().Bit(name);
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = LayerMask::Nothing();
    for (std::string_view name : names)
        mask.bits |= Bit(name);
    return mask;
}

} // namespace Velkaro::Engine
