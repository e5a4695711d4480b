#pragma once

#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "survival/economy/price_areas/price_area_ports.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/world/components/components_system.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Core {
class ISoundService;
}

namespace Velkaro::Engine {
class AudioClip;
class AudioSource;
} // namespace Velkaro::Engine

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class ICharacterController;
class IProductStaticModel;
class IProductsSystem;
class RequirementsBehaviour;

/// How much of a product one payment moves, and how that grows.
struct ProductAccelerationConfig {
    static void Describe(Type<ProductAccelerationConfig>& type);

    int TransferInitialAmount = 1;
    bool ShouldAccelerate = false;
    int TransferIncrease = 1;
    /// Payments before the step first grows.
    int TransferTimesToIncrease = 1;
};

struct OverrideProductAccelerationConfig {
    static void Describe(Type<OverrideProductAccelerationConfig>& type);

    std::string Id;
    ProductAccelerationConfig Config;
};

/// The step of one product's payments during one visit.
class ProductAccelerationModel {
public:
    explicit ProductAccelerationModel(ProductAccelerationConfig config)
        : _config(config), _productTransferAmount(config.TransferInitialAmount) {}

    void Reset();
    /// The count is never reset when the step grows: from then on every payment grows it again.
    void AddProductTransferTime();
    int GetProductTransferAmount() const { return _productTransferAmount; }

private:
    ProductAccelerationConfig _config;
    int _productTransferAmount;
    int _productTransferTimes = 0;
};

/// A spot of the level that the player pays products into from their currencies, one step at each stay
/// notification of its sensor; paid off, it sounds and switches itself off.
class PriceAreaBehaviour : public Component, public IComponentInitializable, public IPriceAreaEventsEmitter {
public:
    static void Describe(Type<PriceAreaBehaviour>& type);

    void InitializeComponent() override;
    virtual void OnCharacterInside(ICharacterController& character);
    /// Each visit starts at the initial steps.
    virtual void OnCharacterEnter(ICharacterController& character);
    virtual void OnCharacterExited(ICharacterController&) {}
    void OnPriceAreaComplete() override;
    /// Unless it is paid off.
    virtual void EnablePriceArea();
    virtual void DisablePriceArea();

    const std::shared_ptr<IPriceAreaController>& PriceArea() const { return _priceAreaController; }
    void RefreshVisibility();
    /// At most one product a call: the first that can be paid now.
    bool TryToFulfillInOrder(ICharacterController& character, const std::vector<std::string>& productsToFulfill);
    /// One for one from the product's currency, whatever its price.
    bool TryTransferCurrency(ICharacterController& character, const IProductStaticModel& product);
    int GetProductAmountToTransfer(const std::string& productId) const;
    void AddProductTransferTime(const std::string& productId);

private:
    Routine RefreshVisibilityAfterFrame();

    std::string _id;
    ProductAccelerationConfig _defaultAccelerationConfig;
    std::vector<OverrideProductAccelerationConfig> _overrideProductAccelerationConfigs;
    Ref<Transform> _visualObject;
    Ref<RequirementsBehaviour> _requirementsBehaviour;
    std::shared_ptr<Engine::AudioClip> _onPayCurrencyClip;
    std::string _onCompleteAreaClipString;
    bool _vibrate = false;
    Injected<IPriceAreaSystem> _priceAreaSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IProductsSystem> _productsSystem;
    Injected<Core::ISoundService> _soundService;
    Injected<IPriceAreaRepository> _containerRepository;
    IPriceAreaRepository* _repository = nullptr;
    std::shared_ptr<IPriceAreaController> _priceAreaController;
    Ref<Engine::AudioSource> _audioSource;
    OrderedMap<std::string, ProductAccelerationModel> _productAccelerationModels;
    // A spend of the server's currency answers later: no new payment starts before it has.
    bool _isPaymentPending = false;
};

/// The simplest drawing of an area: nothing to show, and hidden a millisecond after it is asked.
class TestPriceAreaVisual final : public Component, public IPriceAreaVisual {
public:
    static void Describe(Type<TestPriceAreaVisual>& type);

    Engine::SceneObject& SceneObject() override { return Owner(); }
    void OnShow(const IPriceAreaModel&) override {}
    void OnProgress() override {}
    Routine OnHide() override;
};

/// Turns an area's sensor notifications into its behaviour's calls, for characters only.
class SensorToPriceAreaAdapter final : public Component, public ISensorEventsEmitter {
public:
    static void Describe(Type<SensorToPriceAreaAdapter>& type);

    void OnTagEntered(ISensorDetectable& detectable) override;
    void OnTagExited(ISensorDetectable& detectable) override;
    /// Nothing while a character that must be idle moves.
    void OnTagStayInside(ISensorDetectable& detectable) override;

private:
    Ref<PriceAreaBehaviour> _priceAreaBehaviour;
    bool _mustCharacterBeIdle = false;
};

} // namespace Velkaro::Drovane
