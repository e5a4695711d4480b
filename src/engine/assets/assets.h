#pragma once

#include "engine/assets/asset.h"
#include "engine/reflect/type_info.h"

#include <memory>
#include <optional>
#include <vector>

/// Content by path, without extension. A path is tried in each of the project's folders (the game's, then "shared"),
/// and then from the content root. A path that would leave the root finds nothing.
namespace Velkaro::Engine::Assets {

/// The address of the asset as a `type`; null when there is no such file.
std::shared_ptr<void> TryLoad(std::string_view path, const TypeInfo& type);
std::shared_ptr<void> Load(std::string_view path, const TypeInfo& type);

/// The one shared instance; null when there is no such file. A bad file throws `ParseError`.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(TryLoad(path, TypeOf<T>()));
}

/// A missing file throws too.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, TypeOf<T>()));
}

/// The root of an object template, for `Instantiate`. No hook ever runs on the template itself.
SceneObject* TryLoadTemplate(std::string_view path);
SceneObject& LoadTemplate(std::string_view path);

/// The files with this extension in a folder and below, as loadable paths from the content root, sorted within each of
/// the project's folders.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// The first file that exists, from the content root and with its extension. `extensions` are separated by blanks.
std::optional<std::string> Locate(std::string_view path, std::string_view extensions);
/// The bytes of a file that `Locate` gave.
std::string ReadFile(const std::string& file);

/// Fills an object from a tree under the rules of content: strictly, with assets and templates by path.
void ReadContent(Instance object, const Json& source, const std::string& file);

/// Makes a file exist that is not on disk, or hides one that is: for tests and downloaded bundles.
void Mount(const std::string& file, std::string bytes);

/// Lets go of the assets that nobody holds, except those made of listed members: settings keep their changes.
void ReleaseUnused();

} // namespace Velkaro::Engine::Assets
