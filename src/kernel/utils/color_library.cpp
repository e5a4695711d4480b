/*
 * Looks up colours by key in a settings asset, and binds that asset for code that knows only
 * `IColorLibrary`.
 */
#include "kernel/utils/color_library.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"

#include <algorithm>

namespace Velkaro::Core {

void ColorLibrary::Entry::Describe(Type<Entry>& type) {
    type.Field<&Entry::key>("key");
    type.Field<&Entry::color>("color");
}

void ColorLibrary::Describe(Type<ColorLibrary>& type) {
    type.Field<&ColorLibrary::colors>("colors");
    type.Field<&ColorLibrary::defaultColor>("defaultColor");
}

Color ColorLibrary::GetAssociatedColor(std::string_view key) const {
    // A linear search for the exact key, so case matters. An empty list leads to the default
    // colour too.
    const auto entry = std::ranges::find(colors, key, &Entry::key);
    return entry == colors.end() ? defaultColor : entry->color;
}

void DIColorLibraryInstaller::Describe(Type<DIColorLibraryInstaller>& type) {
    type.Field<&DIColorLibraryInstaller::_colorLibrary>("colorLibrary");
}

void DIColorLibraryInstaller::InstallBindings(Container& container) {
    // Fails while bindings are installed, with the path of the object to mend, instead of binding
    // a null library.
    if (!_colorLibrary)
        throw Error("{} names no colour library", Owner().Path());
    container.BindInstance(_colorLibrary).As<IColorLibrary>();
}

} // namespace Velkaro::Core
