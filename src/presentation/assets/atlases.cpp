/*
 * Finds sprites by name in two ways: one atlas indexes the files of its folders and loads a sprite
 * on request, the other serves sprites it already holds from a dictionary that Setup builds from
 * its records. In both, the first entry of a name wins.
 */
#include "presentation/assets/atlases.h"

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

namespace Velkaro::Core {

void SpriteAtlas::Describe(Type<SpriteAtlas>& type) {
    type.Field<&SpriteAtlas::_folders>("folders");
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) {
    // The index is built at the first lookup and then reused; while it is empty, the folders are
    // listed again at each call.
    if (_paths.empty())
        for (const std::string& folder : _folders)
            for (const std::string& path : Assets::List(folder, ".svg"))
                _paths.try_emplace(path.substr(path.rfind('/') + 1), path);
    const std::string* path = FindValue(_paths, name);
    return path ? Assets::Load<Sprite>(*path) : nullptr;
}

void CustomAtlasSettings::Settings::Describe(Type<Settings>& type) {
    type.Field<&Settings::buildAtlases>("BuildAtlases");
    type.Field<&Settings::bundleAtlasesNames>("BundleAtlasesNames");
}

void CustomAtlasSettings::Describe(Type<CustomAtlasSettings>& type) {
    type.Field<&CustomAtlasSettings::atlases>("Atlases");
}

void SpriteData::Describe(Type<SpriteData>& type) {
    type.Field<&SpriteData::sprite>("sprite");
    type.Field<&SpriteData::name>("name");
}

void Atlas::Describe(Type<Atlas>& type) {
    type.Field<&Atlas::_spritesData>("spritesData");
}

void Atlas::Setup() {
    // Entries of an earlier Setup stay, so running it again only adds names.
    for (const SpriteData& data : _spritesData)
        _atlasDict.try_emplace(data.name, data.sprite);
}

void Atlas::AddSprite(std::string name, std::shared_ptr<Sprite> sprite) {
    SpriteData data{std::move(sprite), std::move(name)};
    // Equality compares names alone, so a different sprite under a known name is dropped.
    if (std::ranges::find(_spritesData, data) == _spritesData.end())
        _spritesData.push_back(std::move(data));
}

std::shared_ptr<Sprite> Atlas::GetSprite(const std::string& name) const {
    return ValueOr(_atlasDict, name);
}

} // namespace Velkaro::Core
