#pragma once

#include "engine/core/ordered_map.h"

#include <filesystem>
#include <span>
#include <string>

namespace Velkaro::Core {

/// The sprites of one packing tag: from name to asset guid.
struct AtlasData {
    static void Describe(Type<AtlasData>& type);

    /// A name that is there keeps its guid.
    void AddSprite(const std::string& spriteName, const std::string& guid) {
        spriteAtlas.try_emplace(spriteName, guid);
    }
    std::vector<std::string> GetAllGUID() const;
    /// Throws for an index out of range.
    std::string GetGUIDAt(int index) const { return GetAllGUID().at(index); }
    void Delete(const std::string& spriteName) { spriteAtlas.erase(spriteName); }
    void Delete(std::span<const std::string> spriteNames);
    int Count() const { return static_cast<int>(spriteAtlas.size()); }

    OrderedMap<std::string, std::string> spriteAtlas;
    std::string name;
};

/// An authoring aid that groups sprites by packing tag. The running app never reads its file.
class SpritesDB {
public:
    static constexpr const char* PATH = "Assets/Resources/Atlas.json";

    static void Describe(Type<SpritesDB>& type);

    void Add(const std::string& packingTag, const std::string& name, const std::string& guid);
    std::vector<std::string> GetAllPackingTags() const;
    const OrderedMap<std::string, AtlasData>& GetAllSprites() const { return _atlases; }
    /// Null, with an error in the log, for an index out of range.
    const AtlasData* GetAtlasAt(int index) const;
    void DeleteAtlas(int index);
    int AtlasCount() const { return static_cast<int>(_atlases.size()); }
    int SpritesCount() const;
    void Save(const std::filesystem::path& projectFolder = ".") const;

private:
    OrderedMap<std::string, AtlasData> _atlases;
};

} // namespace Velkaro::Core
