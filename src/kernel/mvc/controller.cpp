#include "kernel/mvc/controller.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Core {

// Runs the steps that controllers share, showing a view and placing it, and implements the
// controller that has a single view. `Show` gets its view from the virtual `ProvideView` and then
// binds the model to it. The single view is kept when it is freed, so the next `Show` uses it
// again, until `Dispose` destroys it.
IUpdatableView* ControllerBase::Show(const std::shared_ptr<IModel>& model) {
    IUpdatableView& view = ProvideView();
    view.UpdateView(model);
    return &view;
}

void ControllerBase::PlaceUnder(IUpdatableView& view, SceneObject* parent) {
    view.GetSceneObject().SetParent(parent);
    Transform& transform = view.GetSceneObject().GetTransform();
    // The local pose is set after the parent, as it is relative to that parent.
    SetLocalPositionOf(transform, Vec3(0));
    SetEulerAnglesOf(transform, Vec3(0));
    SetLocalScaleOf(transform, Vec3(1));
}

void ControllerBase::RegisterView(IUpdatableView& view) {
    view.destroyed.Add({this, &ControllerBase::OnViewDestroyed});
}

void ControllerBase::UnregisterView(IUpdatableView& view) {
    // Must name the same object and method as `RegisterView` did, for the two to match.
    view.destroyed.Remove({this, &ControllerBase::OnViewDestroyed});
}

void SingleViewController::Describe(Type<SingleViewController>& type) {
    type.Field<&SingleViewController::_viewTemplate>("viewTemplate");
    type.Field<&SingleViewController::_viewParent>("viewParent");
    type.Field<&SingleViewController::_initialView>("initialView");
    type.Field<&SingleViewController::_pooledPosition>("pooledPosition");
}

// Adopts the placed view, so that `ProvideView` finds one and makes no copy of the template.
void SingleViewController::Initialize() {
    if (_initialView)
        _view = _initialView;
}

void SingleViewController::Dispose() {
    if (_view)
        Destroy(&_view->GetSceneObject());
    // With no view left, a later `Show` would make a new copy.
    _view = nullptr;
}

bool SingleViewController::FreeView(IUpdatableView* view) {
    if (!view)
        return false;
    view->Clean();
    SceneObject& object = view->GetSceneObject();
    object.SetParent(nullptr);
    object.SetActive(false);
    SetPositionOf(object.GetTransform(), _pooledPosition);
    return true;
}

bool SingleViewController::FreeView(const std::shared_ptr<IModel>& model) {
    // A view that has let go of its model no longer matches it.
    return _view && _view->BaseModel() == model && FreeView();
}

IUpdatableView& SingleViewController::ProvideView() {
    if (!_view) {
        Component& copy = Instantiate(*_viewTemplate.As<Component>(), _viewParent.Get(), Keep::WorldPose);
        SetPositionOf(copy.GetTransform(), _pooledPosition);
        copy.Owner().SetActive(true);
        _view = dynamic_cast<IUpdatableView*>(&copy);
    }
    return *_view;
}

} // namespace Velkaro::Core
