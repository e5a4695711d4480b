/*
 * Works out the naming of a template family and swaps its members in a scene. TemplateFolderData
 * splits file names into a shared prefix and suffixes, and TemplateCollectionLoader joins the two
 * again to find a template. Both loads return the present instance if its name fits, and otherwise
 * look the template up and hand it to ReplaceWith, which names the new object. That name is what
 * the next load compares.
 */
#include "kernel/data/template_collection_loader.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/text/strings.h"

namespace Velkaro::Core {

namespace {

std::string PrefixOf(const std::vector<std::string>& names) {
    if (names.empty())
        return {};
    std::string prefix = names.front();
    // A single name has nothing to be compared with, so its last '_' ends the prefix: "house_01"
    // gives "house_". Without a '_', npos + 1 is 0 and the prefix is empty.
    if (names.size() == 1)
        return prefix.substr(0, prefix.rfind('_') + 1);

    // Each name cuts the prefix back to the part they share: "house_01" and "house_02" leave
    // "house_0", and the step below makes it "house_".
    for (const std::string& name : names)
        prefix.erase(std::ranges::mismatch(prefix, name).in1, prefix.end());
    // The leading zero of "01" and "02" belongs to the numbers.
    if (prefix.ends_with('0'))
        prefix.pop_back();
    return prefix;
}

} // namespace

void TemplateFolderData::Describe(Type<TemplateFolderData>& type) {
    type.Field<&TemplateFolderData::folderPath>("folderPath");
    type.Field<&TemplateFolderData::templatesPrefix>("templatesPrefix");
    type.Field<&TemplateFolderData::templateNames>("templateNames");
}

void TemplateFolderData::OnFolderChanged(std::string_view folder) {
    templateNames.clear();
    for (const std::string& path : Assets::List(folder, ".yaml"))
        templateNames.push_back(path.substr(path.rfind('/') + 1));
    templatesPrefix = PrefixOf(templateNames);
    // With no shared prefix the names stay whole.
    if (templatesPrefix.empty())
        return;
    for (std::string& name : templateNames)
        name = Strings::Replace(name, templatesPrefix, "");
}

TemplateCollectionLoader::TemplateCollectionLoader(std::string folderPath, std::string prefix,
                                                   Ref<SceneObject> containerInScene)
    : _folderPath(std::move(folderPath)), _prefix(std::move(prefix)), _containerInScene(std::move(containerInScene)) {
    const std::vector<SceneObject*>& children = _containerInScene->Children();
    // The name may hold the prefix anywhere, not just at its start.
    const auto placed = std::ranges::find_if(
        children, [&](const SceneObject* child) { return Strings::Contains(child->Name(), _prefix); });
    if (placed != children.end())
        _instance = *placed;
}

bool TemplateCollectionLoader::IsCorrectInstanceAlreadyInScene(std::string_view suffix) const {
    return _instance && _instance->Name() == NameFor(suffix);
}

Ref<SceneObject> TemplateCollectionLoader::Load(std::string_view suffix) {
    if (IsCorrectInstanceAlreadyInScene(suffix))
        return _instance;
    if (const SceneObject* original = Assets::TryLoadTemplate(PathFor(suffix)))
        return ReplaceWith(*original, suffix);
    Log::Warning("No prefab found at path {}", PathFor(suffix));
    return nullptr;
}

// The suffix is taken by value, since the routine goes on after the caller's text may be gone.
RoutineOf<Ref<SceneObject>> TemplateCollectionLoader::LoadAsync(std::string suffix) {
    if (IsCorrectInstanceAlreadyInScene(suffix))
        co_return _instance;
    // Unlike Load, this clears the place before the template is looked up, so a missing one leaves
    // no instance.
    Unload();

    // The loader or the container may be destroyed during the wait. The loader is tested first, as
    // _containerInScene is one of its members.
    const Ref<TemplateCollectionLoader> self = this;
    co_await NextFrame();
    if (!self || !_containerInScene)
        co_return nullptr;
    if (const SceneObject* original = Assets::TryLoadTemplate(PathFor(suffix)))
        co_return ReplaceWith(*original, suffix);
    Log::Error("No prefab found at path {}", PathFor(suffix));
    co_return nullptr;
}

void TemplateCollectionLoader::Unload() {
    // The field is emptied before the object is destroyed, so no later call is handed the old one.
    Destroy(std::exchange(_instance, nullptr));
}

std::string TemplateCollectionLoader::NameFor(std::string_view suffix) const {
    // The prefixes "house" and "house_" both give "house_01" for the suffix "01".
    return fmt::format("{}{}{}", _prefix, _prefix.ends_with('_') ? "" : "_", suffix);
}

std::string TemplateCollectionLoader::PathFor(std::string_view suffix) const {
    return _folderPath + (_folderPath.empty() || _folderPath.ends_with('/') ? "" : "/") + NameFor(suffix);
}

Ref<SceneObject> TemplateCollectionLoader::ReplaceWith(const SceneObject& original, std::string_view suffix) {
    // Needed after LoadAsync too: an overlapping load may have placed an object during the wait.
    Unload();
    _instance = &Instantiate(original, &*_containerInScene);
    SetLocalPositionOf(_instance->GetTransform(), Vec3(0));
    SetLocalEulerAnglesOf(_instance->GetTransform(), Vec3(0));
    _instance->SetName(NameFor(suffix));
    return _instance;
}

void TemplateCollectionLoaderModuleInstaller::InstallBindings(Container& container) {
    container.BindFactory<TemplateCollectionLoader, std::string, std::string, Ref<SceneObject>>();
}

} // namespace Velkaro::Core
