#pragma once

#include "kernel/mvc/controller.h"

namespace Velkaro::Core {

class ObjectPool;

/// Takes its views from an `ObjectPool`: the given one, or else the one on its own object. Any use initialises it.
class PooledViewController : public ControllerBase {
public:
    static void Describe(Type<PooledViewController>& type);

    void Initialize() override { GetPool(); }
    /// Leaves the pool and its views as they are.
    void Dispose() override {}

    /// Freeing nothing succeeds. A view is cleaned even if it proves to be another pool's.
    bool FreeView(IUpdatableView* view) override;
    bool FreeView(const std::shared_ptr<IModel>& model) override;
    /// The views keep their models.
    virtual void FreeAll();

    ObjectPool& GetPool();

protected:
    IUpdatableView& ProvideView() override;
    /// Among those handed out.
    IUpdatableView* FindView(const ViewFilter& filter) override;
    void OnViewDestroyed(IUpdatableView& view) override;

private:
    Ref<ObjectPool> _pool;
};

/// A pooled controller for one class of model and view. One of another class counts as nothing.
template <class TModel, class TView>
class PooledController : public Controller<TModel, TView, PooledViewController> {
public:
    bool FreeView(IUpdatableView* view) override { return PooledViewController::FreeView(dynamic_cast<TView*>(view)); }
    bool FreeView(const std::shared_ptr<IModel>& model) override {
        return PooledViewController::FreeView(std::dynamic_pointer_cast<TModel>(model));
    }
};

/// A pooled controller for any view.
class GenericPooledController : public PooledViewController {
public:
    /// Destroys every view.
    void Dispose() override;
    /// Cleans the views too.
    void FreeAll() override;

    /// These look at the views that are handed out.
    SceneObject* Find(const std::function<bool(SceneObject&)>& predicate);
    template <class TModel, class TView>
    TView* Find(const std::function<bool(const TModel&)>& criteria) {
        return dynamic_cast<TView*>(FindView([&](IUpdatableView& candidate) {
            const auto* view = dynamic_cast<TView*>(&candidate);
            return view && view->Model() && criteria(*view->Model());
        }));
    }
};

/// The controller for one kind of model.
struct PoolByTypeNode {
    static void Describe(Type<PoolByTypeNode>& type);

    std::string type;
    Ref<GenericPooledController> pool;
};

/// Shows each kind of model with its own kind of view. An unknown kind is logged, and gives null or false.
class PooledByTypeController : public Component, public IInitializable, public IDisposable {
public:
    static void Describe(Type<PooledByTypeController>& type);

    void Initialize() override;
    void Dispose() override;

    GenericPooledController* FindPool(std::string_view type) const;
    IUpdatableView* Show(std::string_view type, const std::shared_ptr<IModel>& model);

    /// `Subject` is a view or a model.
    template <class Subject>
    bool FreeView(std::string_view type, const Subject& subject) {
        GenericPooledController* pool = FindPool(type);
        return pool && pool->FreeView(subject);
    }
    /// Offers it to each pool in turn.
    template <class Subject>
    bool FreeView(const Subject& subject) {
        return std::ranges::any_of(_pools, [&](const PoolByTypeNode& node) { return node.pool->FreeView(subject); });
    }
    void FreeAll();

private:
    std::vector<PoolByTypeNode> _pools;
};

} // namespace Velkaro::Core
