/*
 * Passes requests for a visual on to a loader that is made on first use and puts its instances
 * under the visual parent.
 */
#include "city/simulation/zones/zone_view.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Kelm {

void ZoneView::Describe(Type<ZoneView>& type) {
    type.Field<&ZoneView::_visualParent>("visualParent");
    type.Field<&ZoneView::_centerPoint>("centerPoint");
    type.Field<&ZoneView::_templateFolderData>("templateFolderData");
}

Transform& ZoneView::CenterPoint() const {
    return _centerPoint ? *_centerPoint : GetTransform();
}

std::string ZoneView::CurrentPath() const {
    return HasInstantiatedInstance() ? _templateFolderData.folderPath : "";
}

std::string ZoneView::CurrentPrefix() const {
    return HasInstantiatedInstance() ? _templateFolderData.templatesPrefix : "";
}

bool ZoneView::HasSpawnedCorrectVisual(std::string_view suffix) const {
    return Loader().IsCorrectInstanceAlreadyInScene(suffix);
}

void ZoneView::Spawn(std::string_view suffix) {
    Loader().Load(suffix);
}

// Show and Hide switch the object of the visual parent. Without one set, that is the view's own
// object, which ZoneController::View() still finds because its search includes inactive ones.
void ZoneView::Show() {
    OwnerOf(VisualParent()).SetActive(true);
}

void ZoneView::Hide() {
    OwnerOf(VisualParent()).SetActive(false);
}

Transform& ZoneView::VisualParent() const {
    return _visualParent ? *_visualParent : GetTransform();
}

// Made on demand because folder, prefix and parent are described fields, not yet filled in when
// the view is constructed. Const getters can be the first to need it, so the pointer is mutable.
Core::TemplateCollectionLoader& ZoneView::Loader() const {
    if (!_loader)
        _loader = std::make_unique<Core::TemplateCollectionLoader>(
            _templateFolderData.folderPath, _templateFolderData.templatesPrefix, &OwnerOf(VisualParent()));
    return *_loader;
}

} // namespace Velkaro::Kelm
