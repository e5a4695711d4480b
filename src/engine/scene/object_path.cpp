/*
 * Follows slash-separated paths by taking off the first step and recursing on the rest.
 * `PathEndsWith` goes the other way, from the last name up through the parents.
 */
#include "engine/scene/object_path.h"

#include "engine/scene/scene.h"

namespace Velkaro::Engine {

namespace {

std::pair<std::string_view, std::string_view> SplitFirstStep(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1)};
}

} // namespace

SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view path) {
    const auto [step, rest] = SplitFirstStep(path);
    if (step == "**") {
        std::vector<SceneObject*> deeper;
        for (const SceneObject* object : objects)
            deeper.insert(deeper.end(), object->Children().begin(), object->Children().end());
        // Tries the rest at this level before going a level down with the "**" kept, so the
        // shallowest match wins.
        SceneObject* found = FindAmong(objects, rest);
        return found || deeper.empty() ? found : FindAmong(deeper, path);
    }
    // Siblings may share a name: for "A/B", an "A" without a "B" is passed over for the next "A".
    for (const SceneObject* object : objects)
        if (object->Name() == step)
            if (SceneObject* found = object->Find(rest))
                return found;
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<SceneObject*>(this);
    const auto [step, rest] = SplitFirstStep(path);
    if (step == ".")
        return Find(rest);
    if (step == "..")
        return _parent ? _parent->Find(rest) : _scene->Find(rest);
    return FindAmong(_children, path);
}

bool PathEndsWith(const SceneObject& object, std::string_view ending) {
    if (!ending.ends_with(object.Name()))
        return false;
    ending.remove_suffix(object.Name().size());
    if (ending.empty())
        return true;
    if (ending == "/")
        return !object.Parent();
    // Names match whole: for an object "Oak", the ending "BigOak" leaves "Big", which has no
    // slash, and fails.
    return ending.ends_with('/') && object.Parent() &&
           PathEndsWith(*object.Parent(), ending.substr(0, ending.size() - 1));
}

} // namespace Velkaro::Engine
