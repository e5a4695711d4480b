/*
 * Keeps a resource's amount on the client and reports its changes. `Add` and an affordable `Spend`
 * both go through `Set`, the one place that clamps the amount and raises the event.
 */
#include "modules/resources/resource_controller.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "modules/resources/resources_system.h"

#include <limits>

namespace Velkaro::Prototype {

void ResourcePersistentModel::Describe(Type<ResourcePersistentModel>& type) {
    type.Field<&ResourcePersistentModel::resource>("resource");
    type.Field<&ResourcePersistentModel::amount>("amount");
}

void ResourcesSystemPersistentModel::Describe(Type<ResourcesSystemPersistentModel>& type) {
    type.Field<&ResourcesSystemPersistentModel::resources>("resources");
}

void ResourceController::Describe(Type<ResourceController>& type) {
    // Both may be missing: without a capacity service the limit is the largest double, and without
    // an emitter changes go unreported.
    type.InjectOptional<&ResourceController::_capacityService>();
    type.InjectOptional<&ResourceController::_eventsEmitter>();
}

ResourceController::ResourceController(std::shared_ptr<const IResourceStaticModel> staticModel)
    : _staticModel(std::move(staticModel)) {
    // Without a definition the id stays empty and the amount 0, and `StaticModel` throws.
    if (!_staticModel)
        return;
    _resource = Strings::ToLower(_staticModel->Resource());
    _amount = _staticModel->Initial();
}

const IResourceStaticModel& ResourceController::StaticModel() const {
    if (!_staticModel)
        throw Error("This resource has no definition");
    return *_staticModel;
}

double ResourceController::MaxAmount() const {
    return _capacityService ? _capacityService->GetCapacityForResource(_resource) : std::numeric_limits<double>::max();
}

void ResourceController::Add(double amount, Action<bool> onComplete) {
    Set(_amount + amount);
    onComplete(true);
}

void ResourceController::Set(double amount) {
    // The event carries what really changed, not what was asked for: at 90 of 100, adding 30
    // stores 100 and reports 10.
    const double before = std::exchange(_amount, Clamp(amount, 0.0, MaxAmount()));
    if (_eventsEmitter)
        _eventsEmitter->OnResourceChanged(*this, _amount - before);
}

void ResourceController::Spend(double amount, Action<bool> onComplete) {
    // Having exactly the amount is enough. A refused spend changes nothing and raises no event.
    const bool affordable = HasEnough(amount);
    if (affordable)
        Set(_amount - amount);
    onComplete(affordable);
}

} // namespace Velkaro::Prototype
