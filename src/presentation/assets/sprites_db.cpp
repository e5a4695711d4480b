/*
 * Groups sprites in two levels, from packing tag to atlas and from sprite name to guid, and writes
 * the whole as JSON. Atlases can also be reached by position, and GetAtlasAt is the common range
 * check for that.
 */
#include "presentation/assets/sprites_db.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/files.h"

namespace Velkaro::Core {

void AtlasData::Describe(Type<AtlasData>& type) {
    type.Field<&AtlasData::spriteAtlas>("spriteAtlas");
    type.Field<&AtlasData::name>("Name");
}

std::vector<std::string> AtlasData::GetAllGUID() const {
    const auto guids = std::views::values(spriteAtlas.values_container());
    return {guids.begin(), guids.end()};
}

void AtlasData::Delete(std::span<const std::string> spriteNames) {
    for (const std::string& spriteName : spriteNames)
        Delete(spriteName);
}

void SpritesDB::Describe(Type<SpritesDB>& type) {
    type.Field<&SpritesDB::_atlases>("atlases");
}

void SpritesDB::Add(const std::string& packingTag, const std::string& name, const std::string& guid) {
    // The index operator creates the atlas at the first sprite of a tag. The tag is then copied
    // into the name, so key and name agree.
    AtlasData& atlas = _atlases[packingTag];
    atlas.name = packingTag;
    atlas.AddSprite(name, guid);
}

std::vector<std::string> SpritesDB::GetAllPackingTags() const {
    const auto tags = std::views::keys(_atlases.values_container());
    return {tags.begin(), tags.end()};
}

const AtlasData* SpritesDB::GetAtlasAt(int index) const {
    // With three atlases, 0 to 2 pass; the check must precede nth, which does not report a bad
    // index by returning null.
    if (index >= 0 && index < AtlasCount())
        return &_atlases.nth(index)->second;
    Log::Error("There is no atlas at index {}", index);
    return nullptr;
}

void SpritesDB::DeleteAtlas(int index) {
    // GetAtlasAt is called for its range check and its log entry. Positions after the erased atlas
    // shift: when 1 of 0 to 2 goes, the former 2 becomes 1, so indexes held by a caller need
    // renewing.
    if (GetAtlasAt(index))
        _atlases.erase(_atlases.nth(index));
}

int SpritesDB::SpritesCount() const {
    int count = 0;
    for (const auto& [tag, atlas] : _atlases)
        count += atlas.Count();
    return count;
}

void SpritesDB::Save(const std::filesystem::path& projectFolder) const {
    // PATH is relative to the given folder; the default "." means the working directory.
    Files::Replace(projectFolder / PATH, ToJson(*this).Dump());
}

} // namespace Velkaro::Core
