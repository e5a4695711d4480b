/*
 * Puts piles of a resource into the level and lets characters collect from them.
 * SpawnableDepositPoint makes a pile from the template, places it and calls Set, which registers a
 * deposit and fills it. After that the sensor adapter passes each character it detects to the
 * pile, which turns stored units into currency and publishes events. RefreshView then matches the
 * pile to the amounts left and hides it once it is empty. Set has to come first, since without a
 * controller there is nothing to collect.
 */
#include "survival/economy/deposits/spawnable_deposit.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/resources/resources_system.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/products/products.h"
#include "survival/world/events/events_service.h"
#include "survival/world/shared/debug_data.h"
#include "survival/world/spawning/level_spawning.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {

void SpawnableGenericDepositBehaviour::Describe(Type<SpawnableGenericDepositBehaviour>& type) {
    type.Inject<&SpawnableGenericDepositBehaviour::_depositsSystem>();
    type.Inject<&SpawnableGenericDepositBehaviour::_productsSystem>();
    type.Inject<&SpawnableGenericDepositBehaviour::_resourcesSystem>();
    type.Inject<&SpawnableGenericDepositBehaviour::_events>();
    type.Field<&SpawnableGenericDepositBehaviour::_hasMaxAmount>("_hasMaxAmount");
    type.Field<&SpawnableGenericDepositBehaviour::_maxAmount>("_maxAmount");
    type.Field<&SpawnableGenericDepositBehaviour::_testLabel>("_testLabel");
    type.Field<&SpawnableGenericDepositBehaviour::_label>("_label");
    type.Field<&SpawnableGenericDepositBehaviour::_image>("_image");
}

// Needs an id not yet registered, because Create throws on a duplicate. The amount goes in through
// AddAmounts, so the listener and the visible stack take part as with any later addition.
void SpawnableGenericDepositBehaviour::Set(const std::string& id, eResource resource, int amount) {
    _id = id;
    _depositType = EDepositType::MULTIPLE_PRODUCT;
    const std::string product(EnumName(resource));
    _allowedProducts = {product};
    _initialAmounts = {{product, amount}};
    Owner().SetName("Spawned Deposit - " + id);

    auto config = std::make_shared<DepositControllerConfig>();
    config->listener = Owner().GetComponent<IDepositEventsEmitter>();
    config->visualDataProvider = Owner().GetComponent<IDepositsVisualDataProvider>();
    config->DebugData = std::make_shared<DebugDataTransform>(GetTransform());
    // Passing this makes DepositTransform return the transform of this pile.
    _depositController = _depositsSystem->Create(_id, std::string(EnumName(_depositType)), std::move(config), this);

    // The limit comes after the first amount, which it therefore never refuses.
    _depositController->SetAllowedProducts(_allowedProducts);
    _depositController->AddAmounts(_initialAmounts);
    if (_hasMaxAmount)
        _depositController->SetMaxAmount(_maxAmount);
    RefreshView();
}

// Takes at most one unit of each allowed product per call, so the pace depends on how often it is
// called.
void SpawnableGenericDepositBehaviour::OnCharacterSubstractsFromDeposit(ICharacterController&) {
    if (!_depositController)
        return;
    for (auto product = _allowedProducts.rbegin(); product != _allowedProducts.rend(); ++product) {
        const std::shared_ptr<const IProductStaticModel> record = _productsSystem->GetProduct(*product);
        // The checks come before any change, so a unit leaves the deposit only when its currency
        // can be credited.
        if (!_depositController->CanSubstractAmount(*product, 1) || !record->HasCurrencyAssociated())
            continue;
        const Ref<Prototype::IResourceController> currency = _resourcesSystem->Find(record->GetCurrencyAssociated());
        if (!currency)
            continue;
        currency->Add(1);
        _depositController->SubstractAmount(*product, 1);
        const ResourceCollectedEvent collected{
            .ResourceType = ParseEnum<eResource>(currency->Resource(), true).value_or(eResource::none), .Amount = 1};
        _events->Publish(GameplayEvents::RESOURCE_COLLECTED, collected);
        // Published under a general name and under one for the resource: an enum name of Wood
        // gives RESOURCE_WOOD_COLLECTED. An unknown resource name falls back to none.
        _events->Publish(fmt::format("RESOURCE_{}_COLLECTED", Strings::ToUpper(EnumName(collected.ResourceType))),
                         collected);
    }
    RefreshView();
}

void SpawnableGenericDepositBehaviour::RefreshView() {
    const DepositAmounts* amounts = _depositController ? &_depositController->Amounts() : nullptr;
    // Covers two kinds of empty: a pile set up with 0 has no entry at all, while one that was used
    // up keeps its entry at 0. Only the first entry is shown, which suits the single product that
    // Set stores.
    if (!amounts || amounts->empty() || amounts->begin()->second <= 0) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    const auto& [product, amount] = *amounts->begin();
    const std::shared_ptr<ProductSettings> settings = ProductSettings::GetSettings();
    const ProductSettingsStaticModel* record = settings ? settings->GetProductSettings(product) : nullptr;
    // The pile stays visible here, with its image and labels unchanged.
    if (!record) {
        Log::Error("#Deposit# No product settings found for product {}. Add it to Product Settings.", product);
        return;
    }
    if (_image)
        _image->SetSprite(record->ProductSprite);
    if (_testLabel)
        _testLabel->SetText(std::to_string(amount));
    if (_label)
        _label->SetText(std::to_string(amount));
}

void SpawnableGenericDepositBehaviour::Destroy() {
    Engine::DestroyImmediate(Ref<Component>(this));
}

void GenericDepositToPlayerSensorAdapter::Describe(Type<GenericDepositToPlayerSensorAdapter>& type) {
    type.Field<&GenericDepositToPlayerSensorAdapter::_depositBehaviour>("_depositBehaviour");
}

// Anything that is not a character is ignored: the cast gives null for a detectable without that
// interface.
void GenericDepositToPlayerSensorAdapter::OnTagStayInside(ISensorDetectable& detectable) {
    const auto* character = dynamic_cast<ICharacterSensorDetectable*>(&detectable);
    if (!character || !character->Character() || !_depositBehaviour)
        return;
    _depositBehaviour->OnCharacterSubstractsFromDeposit(*character->Character());
}

void SpawnableDepositPoint::Describe(Type<SpawnableDepositPoint>& type) {
    type.InjectOptional<&SpawnableDepositPoint::_depositsSystem>();
    type.InjectOptional<&SpawnableDepositPoint::_componentsSystem>();
    type.Field<&SpawnableDepositPoint::resource>("resource");
    type.Field<&SpawnableDepositPoint::amount>("amount");
}

void SpawnableDepositPoint::InitializeComponent() {
    // Both systems are injected as optional; without either one the point spawns nothing.
    if (!_depositsSystem || !_componentsSystem)
        return;
    const std::shared_ptr<DepositSpawnSettings> settings = DepositSpawnSettings::GetSettings();
    SceneObject* original = settings ? settings->GetDepositTemplate().Get() : nullptr;
    if (!original) {
        Log::Error("#Deposit# The deposit spawn settings have no deposit template");
        return;
    }
    // The number rises with each pile because Set below registers the id: a second point for the
    // same resource gets 002 after 001.
    const std::string id = _depositsSystem->GetNextAvailableID(std::string(EnumName(resource)));
    const Ref<SceneObject> pile = _componentsSystem->InstantiateTemplateWithPool(*original, id);
    if (!pile)
        return;
    pile->GetTransform().SetPosition(GetTransform().Position());
    pile->GetTransform().SetRotation(GetTransform().Rotation());
    // Comes last because Set ends by showing or hiding the pile, which by then stands in its
    // place. A template without this component is placed but gets no deposit.
    if (auto* deposit = pile->GetComponent<SpawnableGenericDepositBehaviour>())
        deposit->Set(id, resource, amount);
}

} // namespace Velkaro::Drovane
