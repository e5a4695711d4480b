#pragma once

#include "engine/container/container.h"
#include "engine/core/math.h"
#include "kernel/mvc/view.h"

#include <functional>

namespace Velkaro::Core {

/// Hands out views for models, and takes them back. Models are told apart by identity.
class IController {
public:
    virtual ~IController() = default;

    virtual IUpdatableView* Show(const std::shared_ptr<IModel>& model) = 0;
    /// False when the model or view is not this controller's.
    virtual bool FreeView(const std::shared_ptr<IModel>& model) = 0;
    virtual bool FreeView(IUpdatableView* view) = 0;
};

/// What all controllers share, without the classes of model and view.
class ControllerBase : public Component, public IController, public IInitializable, public IDisposable {
public:
    IUpdatableView* Show(const std::shared_ptr<IModel>& model) override;

protected:
    using ViewFilter = std::function<bool(IUpdatableView&)>;

    virtual IUpdatableView& ProvideView() = 0;
    virtual IUpdatableView* FindView(const ViewFilter& filter) = 0;
    static void PlaceUnder(IUpdatableView& view, SceneObject* parent);

    /// A controller that registers a view hears of its destruction.
    virtual void RegisterView(IUpdatableView& view);
    virtual void UnregisterView(IUpdatableView& view);
    virtual void OnViewDestroyed(IUpdatableView& view) { UnregisterView(view); }
};

/// Gives a plain controller the classes of its model and its view.
template <class TModel, class TView, class Base = ControllerBase>
class Controller : public Base {
public:
    TView* Show(const std::shared_ptr<IModel>& model) override { return &dynamic_cast<TView&>(*Base::Show(model)); }

    /// Also moves the view to the origin of `parent`, upright and unscaled.
    TView* Show(const std::shared_ptr<IModel>& model, SceneObject* parent) {
        TView* view = Show(model);
        Base::PlaceUnder(*view, parent);
        return view;
    }

    TView* Find(const std::function<bool(const TModel&)>& criteria) {
        return dynamic_cast<TView*>(this->FindView([&](IUpdatableView& view) {
            const auto model = std::dynamic_pointer_cast<TModel>(view.BaseModel());
            return model && criteria(*model);
        }));
    }
};

/// Has at most one view: the one placed in the scene, or else a copy of the template, made when it is first needed.
class SingleViewController : public ControllerBase {
public:
    static void Describe(Type<SingleViewController>& type);

    void Initialize() override;
    /// Destroys the view.
    void Dispose() override;

    /// A freed view is parked without a parent, and the next `Show` activates it there.
    bool FreeView(IUpdatableView* view) override;
    bool FreeView(const std::shared_ptr<IModel>& model) override;
    bool FreeView() { return FreeView(_view.Get()); }

protected:
    IUpdatableView& ProvideView() override;
    /// There is only one to find, so the filter is not asked.
    IUpdatableView* FindView(const ViewFilter&) override { return _view.Get(); }
    const Ref<IUpdatableView>& CurrentView() const { return _view; }

private:
    Ref<IUpdatableView> _viewTemplate;
    Ref<SceneObject> _viewParent;
    Ref<IUpdatableView> _initialView;
    /// In the world.
    Vec3 _pooledPosition{0};

    Ref<IUpdatableView> _view;
};

template <class TModel, class TView>
class BehaviourController : public Controller<TModel, TView, SingleViewController> {
public:
    Ref<TView> GetView() const { return this->CurrentView().template As<TView>(); }
};

} // namespace Velkaro::Core
