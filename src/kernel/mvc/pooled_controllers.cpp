/*
 * Connects controllers to object pools: a view is a component on a pooled object, and showing a
 * model takes such an object from the pool. `GetPool` is the way in for nearly all of this, and
 * initialises the pool before use. `PooledByTypeController` stands above and picks a controller by
 * the name of a type.
 */
#include "kernel/mvc/pooled_controllers.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/pools/object_pool.h"

namespace Velkaro::Core {

namespace {

// Null also for an entry whose object is gone, so callers check before they use it.
IUpdatableView* ViewOf(const PoolElement& element) {
    return element.sceneObject ? element.sceneObject->GetComponent<IUpdatableView>() : nullptr;
}

} // namespace

void PooledViewController::Describe(Type<PooledViewController>& type) {
    type.Field<&PooledViewController::_pool>("pool");
}

ObjectPool& PooledViewController::GetPool() {
    if (!_pool)
        _pool = GetComponent<ObjectPool>();
    // Repeated on each call, which costs little, as `ObjectPool` fills itself just the first time.
    _pool->Initialize();
    return *_pool;
}

bool PooledViewController::FreeView(IUpdatableView* view) {
    if (!view)
        return true;
    view->Clean();
    return GetPool().Free(view->GetSceneObject());
}

bool PooledViewController::FreeView(const std::shared_ptr<IModel>& model) {
    // A cleaned view has no model, so a null one would match the first such view in the search
    // below.
    if (!model)
        return true;
    for (const PoolElement& element : GetPool().Elements())
        if (IUpdatableView* view = ViewOf(element); view && view->BaseModel() == model)
            return FreeView(view);
    return false;
}

void PooledViewController::FreeAll() {
    GetPool().FreeAll();
}

IUpdatableView& PooledViewController::ProvideView() {
    return *Ref(GetPool().Provide().GetComponent<IUpdatableView>());
}

IUpdatableView* PooledViewController::FindView(const ViewFilter& filter) {
    // The use is checked because the plain `FreeAll` leaves models in the freed views, and these
    // could still pass the filter.
    for (const PoolElement& element : GetPool().Elements())
        if (IUpdatableView* view = ViewOf(element); view && element.isUsed && filter(*view))
            return view;
    return nullptr;
}

void PooledViewController::OnViewDestroyed(IUpdatableView& view) {
    ControllerBase::OnViewDestroyed(view);
    GetPool().Unregister(view.GetSceneObject());
}

void GenericPooledController::Dispose() {
    // Asks for the component instead of calling `GetPool`, which would first fill a pool that was
    // not used yet.
    if (ObjectPool* pool = GetComponent<ObjectPool>())
        pool->Dispose();
}

void GenericPooledController::FreeAll() {
    // Goes through a copy, so that the `Clean` of a view may change the pool's list without
    // upsetting the loop.
    for (const PoolElement& element : std::vector(GetPool().Elements()))
        if (element.isUsed)
            FreeView(ViewOf(element));
}

SceneObject* GenericPooledController::Find(const std::function<bool(SceneObject&)>& predicate) {
    for (const PoolElement& element : GetPool().Elements())
        if (element.isUsed && element.sceneObject && predicate(*element.sceneObject))
            return element.sceneObject.Get();
    return nullptr;
}

void PoolByTypeNode::Describe(Type<PoolByTypeNode>& type) {
    type.Field<&PoolByTypeNode::type>("type");
    type.Field<&PoolByTypeNode::pool>("pool");
}

void PooledByTypeController::Describe(Type<PooledByTypeController>& type) {
    type.Field<&PooledByTypeController::_pools>("pools");
}

void PooledByTypeController::Initialize() {
    for (const PoolByTypeNode& node : _pools)
        node.pool->Initialize();
}

void PooledByTypeController::Dispose() {
    for (const PoolByTypeNode& node : _pools)
        if (node.pool)
            node.pool->Dispose();
}

GenericPooledController* PooledByTypeController::FindPool(std::string_view type) const {
    // If two nodes have the same type, the first one serves it.
    const auto node = std::ranges::find(_pools, type, &PoolByTypeNode::type);
    if (node != _pools.end())
        return node->pool.Get();
    Log::Warning("Controller {} does not support the type {}", Name(), type);
    return nullptr;
}

IUpdatableView* PooledByTypeController::Show(std::string_view type, const std::shared_ptr<IModel>& model) {
    // Lets `Show` work before `TaskInitControllers` has run. Pools that are already filled stay as
    // they are.
    Initialize();
    GenericPooledController* pool = FindPool(type);
    return pool ? pool->Show(model) : nullptr;
}

void PooledByTypeController::FreeAll() {
    for (const PoolByTypeNode& node : _pools)
        node.pool->FreeAll();
}

} // namespace Velkaro::Core
