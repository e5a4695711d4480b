#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

#include <map>

namespace Velkaro::Core {

/// The sprites in and below some content folders, by file name. The game's own folder comes before the shared one.
class SpriteAtlas final : public Asset {
public:
    static void Describe(Type<SpriteAtlas>& type);

    /// Null when it has none of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name);

private:
    std::vector<std::string> _folders;
    std::map<std::string, std::string> _paths;
};

/// The atlases that the asset manager searches.
class CustomAtlasSettings final : public Asset {
public:
    struct Settings {
        static void Describe(Type<Settings>& type);

        std::vector<std::shared_ptr<SpriteAtlas>> buildAtlases;
        /// Their bundles are opened and kept, but these atlases are not searched.
        std::vector<std::string> bundleAtlasesNames;
    };

    static void Describe(Type<CustomAtlasSettings>& type);

    Settings atlases;
};

struct SpriteData {
    static void Describe(Type<SpriteData>& type);

    bool operator==(const SpriteData& other) const { return name == other.name; }

    std::shared_ptr<Sprite> sprite;
    std::string name;
};

/// Sprites under names of their own, on the template "SpriteAtlas". The first record of a name holds.
class Atlas final : public Component {
public:
    static void Describe(Type<Atlas>& type);

    void Setup();
    /// Takes effect at the next `Setup`.
    void AddSprite(std::string name, std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;

private:
    std::vector<SpriteData> _spritesData;
    std::map<std::string, std::shared_ptr<Sprite>> _atlasDict;
};

} // namespace Velkaro::Core
