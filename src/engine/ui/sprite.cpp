/*
 * Finds sprites by path or bare name and reads their size and slicing border from the root
 * element's attributes. Nothing is rasterised here: `Load` checks the header and keeps the bytes,
 * which the atlas decodes at the size it needs.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/text/numbers.h"

namespace Velkaro::Engine {

namespace {

/// The paths of the sprites by their bare names. The game's own hide the shared ones.
struct SpriteNames : Object {
    SpriteNames() {
        for (const std::string& path : Assets::List("sprites", ".svg"))
            paths.emplace(path.substr(path.rfind('/') + 1), path);
    }

    std::map<std::string, std::string, std::less<>> paths;
};

/// The numbers in an attribute of the root element; none when it has no such attribute.
std::vector<float> ReadAttribute(std::string_view svg, std::string_view name, const std::string& file) {
    // Confines the search to the opening svg tag, so attributes of inner shapes are not picked up.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos)
        return {};
    svg.remove_prefix(start + opening.size());

    std::vector<float> numbers;
    // Splits at spaces alone, so a list separated by commas arrives as one word.
    for (const auto word : svg.substr(0, svg.find('"')) | std::views::split(' ')) {
        const std::optional<float> number = TryParseFloat({word.begin(), word.end()});
        if (!number)
            throw ParseError("{}: {} must be plain numbers", file, name);
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    const auto& paths = Runtime::Get<SpriteNames>().paths;
    const auto named = paths.find(name);
    // A name not in the map is tried as a path.
    return Assets::TryLoad<Sprite>(named == paths.end() ? name : std::string_view(named->second));
}

void Sprite::Load(const std::string& bytes, const std::string& file) {
    const std::vector<float> width = ReadAttribute(bytes, "width", file);
    const std::vector<float> height = ReadAttribute(bytes, "height", file);
    const std::vector<float> viewBox = ReadAttribute(bytes, "viewBox", file);
    // A single width and height win over the view box, whose last two numbers are its size: "0 0
    // 24 48" gives 24 by 48.
    if (width.size() == 1 && height.size() == 1)
        _size = {width[0], height[0]};
    else if (viewBox.size() == 4)
        _size = {viewBox[2], viewBox[3]};
    // The atlas divides by these sides, so neither may be zero.
    if (_size.x <= 0 || _size.y <= 0)
        throw ParseError("{}: the svg element needs a width and a height", file);

    if (const std::vector<float> border = ReadAttribute(bytes, "data-border", file); border.size() == 4)
        _border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        throw ParseError("{}: data-border takes four numbers", file);
    // Stored last, once the attributes have been accepted.
    _source = bytes;
}

} // namespace Velkaro::Engine
