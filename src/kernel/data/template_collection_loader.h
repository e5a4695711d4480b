#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// Names a family of templates that share a folder and a prefix, such as "house_01" and "house_02".
struct TemplateFolderData {
    static void Describe(Type<TemplateFolderData>& type);

    /// Works out the prefix and the names from the templates in that folder.
    void OnFolderChanged(std::string_view folder);
    void Refresh() { OnFolderChanged(folderPath); }

    std::string folderPath;
    std::string templatesPrefix;
    /// Without the prefix; for tools.
    std::vector<std::string> templateNames;
};

/// Keeps one member of a family of templates alive under a parent, and swaps it for another on request.
class TemplateCollectionLoader : public Object, public IDisposable {
public:
    /// Takes the constructor's arguments.
    using Factory = Engine::Factory<TemplateCollectionLoader, std::string, std::string, Ref<SceneObject>>;

    /// Takes over the first child whose name holds the prefix.
    TemplateCollectionLoader(std::string folderPath, std::string prefix, Ref<SceneObject> containerInScene);

    const Ref<SceneObject>& InstanceInScene() const { return _instance; }
    bool IsCorrectInstanceAlreadyInScene(std::string_view suffix) const;

    /// A missing template is logged and gives none; the old instance stays.
    Ref<SceneObject> Load(std::string_view suffix);
    /// Takes a frame, and the old instance goes first.
    RoutineOf<Ref<SceneObject>> LoadAsync(std::string suffix);
    void Unload();
    void Dispose() override { Unload(); }

private:
    std::string NameFor(std::string_view suffix) const;
    std::string PathFor(std::string_view suffix) const;
    Ref<SceneObject> ReplaceWith(const SceneObject& original, std::string_view suffix);

    std::string _folderPath;
    std::string _prefix;
    Ref<SceneObject> _containerInScene;
    Ref<SceneObject> _instance;
};

/// Binds `TemplateCollectionLoader::Factory`.
class TemplateCollectionLoaderModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
