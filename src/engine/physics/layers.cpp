/*
 * Gives layer names their bits and turns masks into JSON and back. Everything here goes through
 * one list of names that the runtime holds, where a name's place is its bit. Bits therefore depend
 * on the order in which names are first used and mean nothing in another run, which is why a mask
 * is written as names.
 */
#include "engine/physics/layers.h"

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/runtime/runtime.h"

#include <vector>

namespace Velkaro::Engine {
namespace {

/// The names that have a bit in this run, in the order of their bits.
class LayerNames final : public Object {
public:
    // Asking for a name is enough to register it. With two names stored, the second gives 2 and an
    // unknown one is added and gives 4.
    std::uint32_t Bit(std::string_view name) {
        for (std::size_t index = 0; index < _names.size(); ++index)
            if (_names[index] == name)
                return 1u << index;
        // Tested after the search, so that a full list still answers for the names it has, and
        // before the shift, which 32 places would make undefined.
        if (_names.size() == 32)
            throw Error("There is no bit left for the layer \"{}\": a run has at most 32", name);
        _names.emplace_back(name);
        return 1u << (_names.size() - 1);
    }

    // Matches one bit exactly: a value with two bits set, or a bit not yet given out, yields the
    // empty string.
    std::string NameOf(std::uint32_t layerBit) const {
        for (std::size_t index = 0; index < _names.size(); ++index)
            if (layerBit == 1u << index)
                return _names[index];
        return {};
    }

private:
    std::vector<std::string> _names;
};

} // namespace

void Codec<LayerMask>::Read(LayerMask& mask, const Json& source, Reader&) {
    if (source.IsText() && source.AsText() == "Everything") {
        mask = LayerMask::Everything();
        return;
    }
    // A mask has all its bits set by default, so it is emptied before the names are added.
    mask = LayerMask::Nothing();
    if (source.IsText())
        mask.bits = Layers::Bit(source.AsText());
    else
        for (const Json& name : source.Items())
            mask.bits |= Layers::Bit(name.AsText());
}

Json Codec<LayerMask>::Write(const LayerMask& mask) {
    // Comes first because a full mask also has the bits that no name has taken yet.
    if (mask == LayerMask::Everything())
        return "Everything";
    Json names = Json::MakeArray({});
    for (int index = 0; index < 32; ++index)
        if (const std::uint32_t bit = 1u << index; mask.Contains(bit))
            names.Items().emplace_back(Layers::NameOf(bit));
    return names;
}

std::string Layers::NameOf(std::uint32_t layerBit) {
    return Runtime::Get<LayerNames>().NameOf(layerBit);
}

LayerMask Layers::Mask(std::span<const std::string> names) {
    LayerMask mask = LayerMask::Nothing();
    for (const std::string& name : names)
        mask.bits |= Bit(name);
    return mask;
}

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
