#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "survival/economy/deposits/deposits_ports.h"
#include "survival/economy/resources/resource_type.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/world/components/components_system.h"

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class EventsService;
class ICharacterController;
class IProductsSystem;

/// A pile of one resource in a level: a deposit of one product that shows its sprite and what is left, and hides once
/// empty. Each stay of the player in its sensor turns one unit of each product into its resource.
class SpawnableGenericDepositBehaviour final : public Component {
public:
    static void Describe(Type<SpawnableGenericDepositBehaviour>& type);

    /// Registers the pile under the id, with the resource's name as its one product.
    void Set(const std::string& id, eResource resource, int amount);
    /// The character itself is not used.
    void OnCharacterSubstractsFromDeposit(ICharacterController& character);
    void RefreshView();
    void Destroy();

    const std::shared_ptr<IDepositController>& DepositController() const { return _depositController; }

private:
    Injected<IDepositsSystem> _depositsSystem;
    Injected<IProductsSystem> _productsSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<EventsService> _events;
    std::string _id;
    EDepositType _depositType = EDepositType::MULTIPLE_PRODUCT;
    std::vector<std::string> _allowedProducts;
    std::vector<TransactionProduct> _initialAmounts;
    bool _hasMaxAmount = false;
    int _maxAmount = 0;
    Ref<Label> _testLabel;
    Ref<Label> _label;
    Ref<Image> _image;
    std::shared_ptr<IDepositController> _depositController;
};

/// The listener of a pile's sensor: every stay of a character is one collection step.
class GenericDepositToPlayerSensorAdapter final : public Component, public ISensorEventsEmitter {
public:
    static void Describe(Type<GenericDepositToPlayerSensorAdapter>& type);

    void OnTagEntered(ISensorDetectable&) override {}
    void OnTagExited(ISensorDetectable&) override {}
    void OnTagStayInside(ISensorDetectable& detectable) override;

private:
    Ref<SpawnableGenericDepositBehaviour> _depositBehaviour;
};

/// Places a pile of a resource here when the level's objects are set up: a copy of the deposit template of the
/// deposit spawn settings, taken from the pool under the next free deposit id. A game without deposits places none.
class SpawnableDepositPoint final : public Component, public IComponentInitializable {
public:
    static void Describe(Type<SpawnableDepositPoint>& type);

    void InitializeComponent() override;

    eResource resource = eResource::wood;
    int amount = 5;

private:
    Injected<IDepositsSystem> _depositsSystem;
    Injected<IComponentsSystem> _componentsSystem;
};

} // namespace Velkaro::Drovane
