#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/input/pointer_events.h"
#include "engine/render/fwd.h"
#include "kernel/data/template_collection_loader.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class GridSystem;
class PlaceholderSystem;
class SelectSystem;

/// The ghost of the zone that is being placed. It shows whether the zone may stand there, and can be dragged.
class PlaceholderController : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IDragHandler {
public:
    static void Describe(Type<PlaceholderController>& type);

    /// In its first rank.
    void ShowZoneWithTemplateId(const std::string& zoneTemplateId);
    /// As it looks now.
    void ShowZoneWithUniqueId(const std::string& zoneUniqueId);
    void HideFakeZone();
    void ShowAsValid() { Paint(true); }
    void ShowAsInvalid() { Paint(false); }
    Ref<SceneObject> GetZoneView() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { ReleaseCamera(); }
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override { ReleaseCamera(); }
    void ShowVisual(std::string folderPath, std::string prefix, std::string_view suffix, std::string_view templateId);
    void Paint(bool valid);
    void ReleaseCamera();

    Injected<Core::TemplateCollectionLoader::Factory> _templateLoaderFactory;
    Injected<IKelmZonesSystem> _zonesSystem;
    Ref<SceneObject> _viewContent;
    Ref<SceneObject> _validBase;
    Ref<SceneObject> _invalidBase;
    std::shared_ptr<Material> _selectedMaterial;
    std::shared_ptr<Material> _invalidMaterial;
    /// Holds the visual; a new one for each zone shown.
    std::shared_ptr<Core::TemplateCollectionLoader> _templateLoader;
    bool _holdsCamera = false;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<GridSystem> _gridSystem;
    Injected<SelectSystem> _selectSystem;
    Injected<Prototype::CameraService> _cameraService;
};

} // namespace Velkaro::Kelm
