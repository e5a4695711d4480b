#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/scene/component.h"
#include "kernel/data/template_collection_loader.h"

namespace Velkaro::Kelm {

/// Shows one of a folder of visuals: "<prefix>_building", "<prefix>_01", "<prefix>_02" and so on.
class ZoneView : public Component {
public:
    static void Describe(Type<ZoneView>& type);

    virtual void Initialize() {}
    /// Only while the zone is building.
    virtual void Tick(float /*deltaTime*/) {}

    Transform& CenterPoint() const;
    const Core::TemplateFolderData& TemplateFolderData() const { return _templateFolderData; }
    // These two are empty while no visual is loaded.
    std::string CurrentPath() const;
    std::string CurrentPrefix() const;
    const Ref<SceneObject>& InstanceInScene() const { return Loader().InstanceInScene(); }
    bool HasInstantiatedInstance() const { return bool(InstanceInScene()); }
    bool HasSpawnedCorrectVisual(std::string_view suffix) const;

    /// A missing visual is logged, and the old one stays.
    void Spawn(std::string_view suffix);
    void Show();
    void Hide();

protected:
    Transform& VisualParent() const;

private:
    Core::TemplateCollectionLoader& Loader() const;

    Ref<Transform> _visualParent;
    Ref<Transform> _centerPoint;
    Core::TemplateFolderData _templateFolderData;
    mutable std::unique_ptr<Core::TemplateCollectionLoader> _loader;
};

} // namespace Velkaro::Kelm
