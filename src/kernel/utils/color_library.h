#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/scene/installer.h"

#include <string_view>
#include <vector>

namespace Velkaro::Core {

/// Colours by key, so that content can restyle what code only names.
class IColorLibrary {
public:
    virtual ~IColorLibrary() = default;
    /// The default colour when no entry has that key.
    virtual Color GetAssociatedColor(std::string_view key) const = 0;
};

/// A settings asset of keyed colours. Of two entries with one key, the first holds.
class ColorLibrary : public Asset, public IColorLibrary {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string key;
        Color color;
    };

    static void Describe(Type<ColorLibrary>& type);

    Color GetAssociatedColor(std::string_view key) const override;

    std::vector<Entry> colors;
    Color defaultColor;
};

/// Binds the colour library that it names as `IColorLibrary`.
class DIColorLibraryInstaller : public Installer {
public:
    static void Describe(Type<DIColorLibraryInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<ColorLibrary> _colorLibrary;
};

} // namespace Velkaro::Core
