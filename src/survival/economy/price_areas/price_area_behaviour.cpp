/*
 * Lets a character standing in a price area pay off what it asks for. The sensor adapter turns its
 * notifications into calls on the behaviour, which picks one owed product, spends the matching
 * currency and, once the spend is confirmed, credits the area's controller. When everything is
 * paid the controller calls back and the area switches itself off. InitializeComponent comes
 * first, since it creates the controller and the payment steps that the rest reads. One pending
 * flag, shared by all products, keeps payments from overlapping.
 */
#include "survival/economy/price_areas/price_area_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "kernel/audio/sound_service.h"
#include "modules/resources/resources_system.h"
#include "services/haptics/haptics_system.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/products/products_ports.h"
#include "survival/economy/requirements/requirements_system.h"

#include <algorithm>

namespace Velkaro::Drovane {

void ProductAccelerationConfig::Describe(Type<ProductAccelerationConfig>& type) {
    type.Field<&ProductAccelerationConfig::TransferInitialAmount>("TransferInitialAmount");
    type.Field<&ProductAccelerationConfig::ShouldAccelerate>("ShouldAccelerate");
    type.Field<&ProductAccelerationConfig::TransferIncrease>("TransferIncrease");
    type.Field<&ProductAccelerationConfig::TransferTimesToIncrease>("TransferTimesToIncrease");
}

void OverrideProductAccelerationConfig::Describe(Type<OverrideProductAccelerationConfig>& type) {
    type.Field<&OverrideProductAccelerationConfig::Id>("Id");
    type.Field<&OverrideProductAccelerationConfig::Config>("Config");
}

void ProductAccelerationModel::Reset() {
    _productTransferAmount = _config.TransferInitialAmount;
    _productTransferTimes = 0;
}

// With an initial step of 1, an increase of 2 and 3 payments to grow, payments one and two leave
// the step at 1, the third raises it to 3 and the fourth to 5.
void ProductAccelerationModel::AddProductTransferTime() {
    if (!_config.ShouldAccelerate)
        return;
    ++_productTransferTimes;
    if (_productTransferTimes >= _config.TransferTimesToIncrease)
        _productTransferAmount += _config.TransferIncrease;
}

using Self = PriceAreaBehaviour;

void PriceAreaBehaviour::Describe(Type<PriceAreaBehaviour>& type) {
    type.Base<Engine::Component>();
    type.Field<&Self::_id>("_id");
    type.Field<&Self::_defaultAccelerationConfig>("_defaultAccelerationConfig");
    type.Field<&Self::_overrideProductAccelerationConfigs>("_overrideProductAccelerationConfigs");
    type.Field<&Self::_visualObject>("_visualObject");
    type.Field<&Self::_requirementsBehaviour>("_requirementsBehaviour");
    type.Field<&Self::_onPayCurrencyClip>("_onPayCurrencyClip");
    type.Field<&Self::_onCompleteAreaClipString>("_onCompleteAreaClipString");
    type.Field<&Self::_vibrate>("_vibrate");
    // Only the price area system is required. Without the resources or products system the area
    // can still be shown but takes no payment, and without the sound service it completes
    // silently.
    type.Inject<&Self::_priceAreaSystem>();
    type.InjectOptional<&Self::_resourcesSystem>();
    type.InjectOptional<&Self::_productsSystem>();
    type.InjectOptional<&Self::_soundService>();
    type.InjectOptional<&Self::_containerRepository>();
}

void PriceAreaBehaviour::InitializeComponent() {
    _audioSource = GetComponent<Engine::AudioSource>();
    _repository = GetComponent<IPriceAreaRepository>();
    // A repository component on the same object wins over the one from the container, so a single
    // area can bring its own data.
    if (!_repository)
        _repository = _containerRepository.Get();
    PriceAreaControllerConfig config;
    config.ID = _id;
    config.PriceAreaVisual = _visualObject ? _visualObject->Owner().GetComponent<IPriceAreaVisual>() : nullptr;
    // The controller keeps this raw pointer and calls OnPriceAreaComplete through it, so the
    // behaviour has to stay alive while a payment or the hiding is running.
    config.Listener = this;
    config.Repository = _repository;
    config.DebugData = std::make_shared<DebugDataTransform>(GetTransform());
    // Create throws when the id is already registered, so a duplicate gets no payment steps and
    // starts no visibility routine.
    _priceAreaController = _priceAreaSystem->Create(std::move(config));
    StartRoutine(RefreshVisibilityAfterFrame());
    // Steps are made only for the products owed at this moment; GetProductAmountToTransfer falls
    // back to the default config for others.
    _productAccelerationModels.clear();
    for (const std::string& productId : _priceAreaController->Model().GetProductsToFulfill()) {
        // The first match wins, so a second override with the same Id has no effect.
        const auto overridden =
            std::find_if(_overrideProductAccelerationConfigs.begin(), _overrideProductAccelerationConfigs.end(),
                         [&](const auto& entry) { return entry.Id == productId; });
        _productAccelerationModels.emplace(
            productId, ProductAccelerationModel(overridden != _overrideProductAccelerationConfigs.end()
                                                    ? overridden->Config
                                                    : _defaultAccelerationConfig));
    }
}

// CheckAllRequirements runs before RefreshVisibility, which reads the requirements' result;
// swapped, the visibility would rest on the earlier state.
Routine PriceAreaBehaviour::RefreshVisibilityAfterFrame() {
    co_await NextFrame();
    if (_requirementsBehaviour)
        _requirementsBehaviour->CheckAllRequirements(false);
    RefreshVisibility();
}

// A missing requirements behaviour counts as satisfied. HIDDEN and COMPLETED areas are both
// switched off here, as is an UNCOMPLETED one whose requirements do not hold.
void PriceAreaBehaviour::RefreshVisibility() {
    if (!_priceAreaController)
        return;
    const bool required = !_requirementsBehaviour || _requirementsBehaviour->AllRequirementsAreSatisfied();
    if (required && _priceAreaController->Model().CurrentStatus() == EPriceAreaStatus::UNCOMPLETED)
        EnablePriceArea();
    else
        DisablePriceArea();
}

void PriceAreaBehaviour::OnCharacterEnter(ICharacterController&) {
    for (auto entry = _productAccelerationModels.begin(); entry != _productAccelerationModels.end(); ++entry)
        entry.value().Reset();
}

void PriceAreaBehaviour::OnCharacterInside(ICharacterController& character) {
    if (!_priceAreaController)
        return;
    const IPriceAreaModel& model = _priceAreaController->Model();
    // Fulfilled and COMPLETED differ while the visual is hiding: the last payment is credited at
    // once, but the status changes only after the hide. The first test stops payments during that
    // gap.
    if (model.AreRequirementsFulfilled() || model.CurrentStatus() == EPriceAreaStatus::COMPLETED)
        return;
    TryToFulfillInOrder(character, model.GetProductsToFulfill());
}

bool PriceAreaBehaviour::TryToFulfillInOrder(ICharacterController& character,
                                             const std::vector<std::string>& productsToFulfill) {
    if (_isPaymentPending || !_productsSystem)
        return false;
    // A product with no currency, or whose currency is below 1, is passed over and not waited for.
    // If the first of two owed products has a balance of 0 and the second a balance of 5, this
    // call goes on to the second.
    for (const std::string& productId : productsToFulfill) {
        const std::shared_ptr<const IProductStaticModel> product = _productsSystem->GetProduct(productId);
        if (product->HasCurrencyAssociated() && TryTransferCurrency(character, *product)) {
            if (_vibrate)
                Core::HapticsSystem::LightFeedback();
            return true;
        }
    }
    return false;
}

bool PriceAreaBehaviour::TryTransferCurrency(ICharacterController&, const IProductStaticModel& product) {
    Prototype::IResourceController* currency =
        _resourcesSystem ? _resourcesSystem->Find(product.GetCurrencyAssociated()).Get() : nullptr;
    if (!currency || currency->Amount() < 1)
        return false;
    // Held by value so the callback can still use it after this call has returned.
    const std::string productId = product.GetID();
    const double step = GetProductAmountToTransfer(productId);
    // The step is capped by the balance, then by what is owed: step 5, balance 3 and 2 owed give
    // 2, while step 5, balance 8 and 12 owed give 5. The max keeps the upper bound from going
    // below 0, because std::clamp is undefined when its bounds cross.
    const double amount = std::clamp(std::clamp(step, 0.0, currency->Amount()), 0.0,
                                     std::max(0.0, _priceAreaController->Model().GetRemainigAmount(productId)));
    if (!currency->HasEnough(amount))
        return true;
    // The area is credited only once the currency is spent: the server's currency answers later, or refuses.
    _isPaymentPending = true;
    const Ref<Prototype::IResourceController> spent = currency;
    // If Spend answers before it returns, the callback clears the pending flag right away. Were
    // the flag set after this call, it would then stay true and block every later payment.
    currency->Spend(amount, {this, [this, spent, productId, amount](bool done) {
                                 // Cleared before the outcome is checked, so a refused spend also
                                 // lets the next stay notification try again.
                                 _isPaymentPending = false;
                                 if (!done || !_priceAreaController)
                                     return;
                                 // Credited before the log line, which reports what is owed after
                                 // this payment.
                                 _priceAreaController->Add(productId, amount);
                                 Log::Message("#Resources# Player pays {} {} to pricearea {} (pricearea still requires "
                                              "{}). Total amount of {} is {}.",
                                              amount, productId, _priceAreaController->ID(),
                                              _priceAreaController->Model().GetRemainigAmount(productId), productId,
                                              spent ? spent->Amount() : 0.0);
                                 // Counted only after a credit, so refused spends do not speed up
                                 // payments, and a larger step first applies to the next payment.
                                 AddProductTransferTime(productId);
                                 if (_audioSource && _onPayCurrencyClip)
                                     _audioSource->PlayOneShot(_onPayCurrencyClip);
                             }});
    return true;
}

int PriceAreaBehaviour::GetProductAmountToTransfer(const std::string& productId) const {
    const auto found = _productAccelerationModels.find(productId);
    return found == _productAccelerationModels.end() ? _defaultAccelerationConfig.TransferInitialAmount
                                                     : found->second.GetProductTransferAmount();
}

void PriceAreaBehaviour::AddProductTransferTime(const std::string& productId) {
    if (auto* model = FindValue(_productAccelerationModels, productId))
        model->AddProductTransferTime();
}

// The sound plays through the service and not the area's own audio source, and is asked for before
// the owner is switched off.
void PriceAreaBehaviour::OnPriceAreaComplete() {
    if (_soundService && !_onCompleteAreaClipString.empty())
        _soundService->PlaySound(_onCompleteAreaClipString);
    DisablePriceArea();
}

void PriceAreaBehaviour::EnablePriceArea() {
    if (!_priceAreaController || _priceAreaController->Model().CurrentStatus() == EPriceAreaStatus::COMPLETED)
        return;
    // The owner is activated first, so the visual's OnShow runs with the area already active.
    Owner().SetActive(true);
    _priceAreaController->Show();
}

// Only the scene object changes: the model keeps its status and remaining amounts, so an area
// switched off by unmet requirements resumes where it stopped.
void PriceAreaBehaviour::DisablePriceArea() {
    Owner().SetActive(false);
}

void TestPriceAreaVisual::Describe(Type<TestPriceAreaVisual>& type) {
    type.Base<Engine::Component>();
}

// The controller waits for this routine before it marks the area COMPLETED, so even this visual
// delays completion a little.
Routine TestPriceAreaVisual::OnHide() {
    co_await Seconds(0.001f);
}

void SensorToPriceAreaAdapter::Describe(Type<SensorToPriceAreaAdapter>& type) {
    type.Base<Engine::Component>();
    type.Field<&SensorToPriceAreaAdapter::_priceAreaBehaviour>("_priceAreaBehaviour");
    type.Field<&SensorToPriceAreaAdapter::_mustCharacterBeIdle>("_mustCharacterBeIdle");
}

namespace {

// Null for a detectable that is not a character or has none at the moment; the adapter's handlers
// then do nothing.
ICharacterController* CharacterOf(ISensorDetectable& detectable) {
    auto* character = dynamic_cast<ICharacterSensorDetectable*>(&detectable);
    return character ? character->Character() : nullptr;
}

} // namespace

void SensorToPriceAreaAdapter::OnTagEntered(ISensorDetectable& detectable) {
    if (ICharacterController* character = CharacterOf(detectable); character && _priceAreaBehaviour)
        _priceAreaBehaviour->OnCharacterEnter(*character);
}

void SensorToPriceAreaAdapter::OnTagExited(ISensorDetectable& detectable) {
    if (ICharacterController* character = CharacterOf(detectable); character && _priceAreaBehaviour)
        _priceAreaBehaviour->OnCharacterExited(*character);
}

void SensorToPriceAreaAdapter::OnTagStayInside(ISensorDetectable& detectable) {
    ICharacterController* character = CharacterOf(detectable);
    if (!character || !_priceAreaBehaviour)
        return;
    // A character without a navigator counts as idle. Entering is not held back by this test, so
    // the steps are reset even while the character moves.
    if (_mustCharacterBeIdle && character->Navigator() && character->Navigator()->IsMoving())
        return;
    _priceAreaBehaviour->OnCharacterInside(*character);
}

} // namespace Velkaro::Drovane
