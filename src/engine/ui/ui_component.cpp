/*
 * Lists a component with its rectangle while it is enabled, and passes its changes on to that
 * rectangle. Coming and going both make the layout dirty.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

RectTransform& UIComponent::FindRectTransform() const {
    _rect = &RectTransform::Of(*this);
    return *_rect;
}

void UIComponent::OnEnable() {
    GetRectTransform()._uiComponents.push_back(this);
    MarkLayoutDirty();
}

void UIComponent::OnDisable() {
    std::erase(GetRectTransform()._uiComponents, this);
    MarkLayoutDirty();
}

void UIComponent::MarkLayoutDirty() const {
    // Asks by `Find` and checks the result, where `GetRectTransform` would throw for an object
    // with a plain transform.
    if (RectTransform* rect = RectTransform::Find(Owner()))
        rect->MarkLayoutDirty();
}

void UIComponent::MarkPictureChanged() const {
    if (RectTransform* rect = RectTransform::Find(Owner()))
        rect->MarkPictureChanged();
}

} // namespace Velkaro::Engine
