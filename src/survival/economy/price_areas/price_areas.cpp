/*
 * Tracks what each price area still owes, takes payments against it and announces completion. The
 * system has the container create a controller, which loads the area's static model through the
 * repository and wraps it in a model holding the remaining amounts. A payment passes through Add
 * and Pay to UpdateStatus, which waits for the visual to hide before it marks the area and tells
 * the listener and the requirements system. A controller has to be initialized before it is shown
 * or paid, because both use the model made there.
 */
#include "survival/economy/price_areas/price_areas.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "survival/economy/requirements/requirements_ports.h"
#include "survival/world/shared/module_exceptions.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Velkaro::Drovane {

void PriceAreaProductRequirement::Describe(Type<PriceAreaProductRequirement>& type) {
    type.Field<&PriceAreaProductRequirement::productID>("ProductID");
    type.Field<&PriceAreaProductRequirement::totalRequiredAmount>("TotalRequiredAmount");
}

void PriceAreaSettingsStaticModel::Describe(Type<PriceAreaSettingsStaticModel>& type) {
    type.Field<&PriceAreaSettingsStaticModel::_id>("ID");
    type.Field<&PriceAreaSettingsStaticModel::_requirements>("_requirements");
}

// The pointers lead into this object's own list, so they hold only while the static model lives
// and its list is unchanged.
std::vector<const IPriceAreaProductRequirement*> PriceAreaSettingsStaticModel::Requirements() const {
    std::vector<const IPriceAreaProductRequirement*> requirements;
    for (const PriceAreaProductRequirement& requirement : _requirements)
        requirements.push_back(&requirement);
    return requirements;
}

void PriceAreaSettings::Describe(Type<PriceAreaSettings>& type) {
    type.Field<&PriceAreaSettings::PriceAreas>("PriceAreas");
}

// Every product starts out owing its full amount. The map holds one amount per product, so a
// second requirement for the same product throws instead of being silently dropped by emplace.
PriceAreaModel::PriceAreaModel(std::shared_ptr<IPriceAreaStaticModel> staticModel)
    : _staticModel(std::move(staticModel)) {
    for (const IPriceAreaProductRequirement* requirement : _staticModel->Requirements())
        if (!_productsRemainingAmount.emplace(requirement->ProductID(), requirement->TotalRequiredAmount()).second)
            throw std::invalid_argument(fmt::format("The price area {} asks for the product {} twice",
                                                    _staticModel->ID(), requirement->ProductID()));
}

// Pay caps the amount before calling this, so payments through the controller stop at 0. An
// unknown product makes the lookup throw.
void PriceAreaModel::AddAmount(const std::string& productId, double amount) {
    _productsRemainingAmount.at(productId) -= amount;
}

bool PriceAreaModel::AreRequirementsFulfilled() const {
    const auto requirements = _staticModel->Requirements();
    return std::all_of(requirements.begin(), requirements.end(), [&](const IPriceAreaProductRequirement* requirement) {
        return IsRequirementFulfilled(requirement->ProductID());
    });
}

const IPriceAreaProductRequirement* PriceAreaModel::GetProductRequirement(const std::string& productId) const {
    for (const IPriceAreaProductRequirement* requirement : _staticModel->Requirements())
        if (requirement->ProductID() == productId)
            return requirement;
    return nullptr;
}

// TryToFulfillInOrder walks this list, so the requirement order decides which product is tried
// first.
std::vector<std::string> PriceAreaModel::GetProductsToFulfill() const {
    std::vector<std::string> products;
    for (const IPriceAreaProductRequirement* requirement : _staticModel->Requirements())
        if (!IsRequirementFulfilled(requirement->ProductID()))
            products.push_back(requirement->ProductID());
    return products;
}

double PriceAreaModel::GetRemainigAmount(const std::string& productId) const {
    return _productsRemainingAmount.at(productId);
}

double PriceAreaModel::GetPaidAmount(const std::string& productId) const {
    const IPriceAreaProductRequirement* last = nullptr;
    for (const IPriceAreaProductRequirement* requirement : _staticModel->Requirements())
        if (requirement->ProductID() == productId)
            last = requirement;
    // A total of 50 with 20 remaining gives 30 paid. The requirement is looked up first because
    // GetRemainigAmount throws for an unknown product, where this method answers 0.
    return last ? last->TotalRequiredAmount() - GetRemainigAmount(productId) : 0;
}

// AddAmount can take the remainder below 0, so anything at or under 0 counts as paid.
bool PriceAreaModel::IsRequirementFulfilled(const std::string& productId) const {
    return GetRemainigAmount(productId) <= 0;
}

void PriceAreaModel::Show() {
    if (_currentStatus == EPriceAreaStatus::HIDDEN)
        _currentStatus = EPriceAreaStatus::UNCOMPLETED;
}

// Leaves one unit owed of each product, whatever its total or earlier payments; the status is not
// touched.
void PriceAreaModel::ApplyLoadHack() {
    for (auto entry = _productsRemainingAmount.begin(); entry != _productsRemainingAmount.end(); ++entry)
        entry.value() = 1;
}

void PriceAreaController::Describe(Type<PriceAreaController>& type) {
    // Without the requirements system the area still completes, but nothing is sent on the
    // requirements channel.
    type.InjectOptional<&PriceAreaController::_requirementsSystem>();
}

void PriceAreaController::Initialize(PriceAreaControllerConfig config) {
    _config = std::move(config);
    // A throw here also keeps CreateWithController from registering the area, since that happens
    // only after Initialize returns.
    if (!_config.Repository)
        throw std::invalid_argument("The price area " + _config.ID + " has no repository");
    _model = std::make_unique<PriceAreaModel>(_config.Repository->GetStaticModel(_config.ID));
}

void PriceAreaController::Show() {
    // The status changes first, so OnShow is given a model that is no longer HIDDEN.
    _model->Show();
    if (_config.PriceAreaVisual)
        _config.PriceAreaVisual->OnShow(*_model);
}

Engine::RoutineHandle PriceAreaController::Add(const std::string& productId, double amount) {
    return Engine::StartRoutine(*this, Pay(productId, amount));
}

// The product id is taken by value because the routine can outlive the caller's string while it
// waits for the visual.
Engine::Routine PriceAreaController::Pay(std::string productId, double amount) {
    const IPriceAreaProductRequirement* requirement = _model->GetProductRequirement(productId);
    // Once everything is paid, further payments end here, so one made during the hide cannot start
    // the completion a second time.
    if (!requirement || _model->IsRequirementFulfilled(productId))
        co_return;
    // With 3 still owed, a payment of 5 credits 3. The excess is not reported back, so a caller
    // should cap the amount before it spends, as TryTransferCurrency does.
    amount = std::min(amount, _model->GetRemainigAmount(productId));
    _model->AddAmount(productId, amount);
    RefreshProgress();
    co_await UpdateStatus();
}

void PriceAreaController::RefreshProgress() {
    if (_config.PriceAreaVisual)
        _config.PriceAreaVisual->OnProgress();
}

Engine::Routine PriceAreaController::UpdateStatus() {
    if (!_model->AreRequirementsFulfilled())
        co_return;
    if (_config.PriceAreaVisual)
        co_await _config.PriceAreaVisual->OnHide();
    // Set after the hide and before the two notifications, so the listener and the requirements
    // can read COMPLETED when they are told.
    _model->SetCurrentStatus(EPriceAreaStatus::COMPLETED);
    if (_config.Listener)
        _config.Listener->OnPriceAreaComplete();
    if (_requirementsSystem)
        _requirementsSystem->Notify(RequirementsCommonChannels::PriceAreas);
}

void PriceAreaSystem::Describe(Type<PriceAreaSystem>& type) {
    type.Inject<&PriceAreaSystem::_container>();
}

void PriceAreaSystem::Initialize() {
    _entities.clear();
}

void PriceAreaSystem::Dispose() {
    // Looping over a copy keeps the iteration valid if a controller's Dispose changes _entities,
    // and the copied shared pointers keep each controller alive through its call.
    const auto entities = _entities;
    for (const auto& [id, controller] : entities)
        controller->Dispose();
    _entities.clear();
}

std::shared_ptr<IPriceAreaController> PriceAreaSystem::Create(PriceAreaControllerConfig config) {
    // Made by the container so that the requirements system, which the controller declares as a
    // dependency, can be injected.
    std::shared_ptr<PriceAreaController> controller = _container->Create<PriceAreaController>();
    CreateWithController(std::move(config), controller);
    return controller;
}

void PriceAreaSystem::CreateWithController(PriceAreaControllerConfig config,
                                           std::shared_ptr<IPriceAreaController> controller) {
    // Tested before Initialize, so a duplicate leaves both the new controller and the registered
    // area untouched.
    if (_entities.count(config.ID))
        throw PriceAreaDuplicatedIDException(config.ID, config.DebugData);
    // Copied because config is moved away on the next line. Registration comes last, so an
    // Initialize that throws leaves the id free.
    const std::string id = config.ID;
    controller->Initialize(std::move(config));
    _entities.emplace(id, std::move(controller));
}

std::shared_ptr<IPriceAreaController> PriceAreaSystem::Find(const std::string& id) const {
    return ValueOr(_entities, id);
}

std::string PriceAreaSystem::GetNextAvailableId() const {
    // The lowest free number wins: with 001 and 003 taken, the result is pricearea_002.
    for (int n = 1; n < 999; ++n)
        if (std::string id = fmt::format("pricearea_{:03}", n); !_entities.count(id))
            return id;
    return "pricearea_999";
}

void PriceAreaRepositorySettings::Describe(Type<PriceAreaRepositorySettings>& type) {
    type.InjectOptional<&PriceAreaRepositorySettings::_boundSettings>();
}

const PriceAreaSettings* PriceAreaRepositorySettings::Settings() {
    // Settings bound in the container win; loading is tried only without them, and a successful
    // load is kept for later calls.
    if (const PriceAreaSettings* bound = _boundSettings.Get())
        return bound;
    if (!_loadedSettings)
        _loadedSettings = PriceAreaSettings::GetSettings();
    return _loadedSettings.get();
}

std::shared_ptr<IPriceAreaStaticModel> PriceAreaRepositorySettings::GetStaticModel(const std::string& id) {
    // The first call copies the settings into an index by id and later calls reuse it, so a
    // settings change after that is not seen. With no settings the index stays empty and every id
    // takes the fallback below.
    if (!_data) {
        _data.emplace();
        if (const PriceAreaSettings* settings = Settings())
            for (const PriceAreaSettingsStaticModel& area : settings->GetPriceAreas())
                if (!_data->emplace(area.ID(), area).second)
                    throw std::invalid_argument("The price area settings list " + area.ID() + " twice");
    }
    if (const auto found = _data->find(id); found != _data->end())
        return std::make_shared<PriceAreaSettingsStaticModel>(found->second);
    // An unknown id yields a default area asking for 1337 GOLD, so the caller gets a model and not
    // null. That model's ID is a random number as text, while the system still registers the area
    // under the requested id.
    Log::Error("#PriceArea# Price Area with ID {} was not found in Repository Settings", id);
    PriceAreaProductRequirement gold;
    gold.productID = "GOLD";
    gold.totalRequiredAmount = 1337;
    return std::make_shared<DefaultPriceAreaStaticModel>(std::to_string(Random().Range(0, 100)),
                                                         std::vector<PriceAreaProductRequirement>{gold});
}

std::vector<const IPriceAreaProductRequirement*>
PriceAreaRepositorySettings::DefaultPriceAreaStaticModel::Requirements() const {
    // As in the settings model, the pointers are valid only as long as this object and its list.
    std::vector<const IPriceAreaProductRequirement*> requirements;
    for (const PriceAreaProductRequirement& requirement : _requirements)
        requirements.push_back(&requirement);
    return requirements;
}

void PriceAreaDomainInstaller::InstallBindings(Container& container) {
    container.Bind<PriceAreaSystem>().As<IPriceAreaSystem>();
    // Transient gives each area its own controller, which it needs because a controller holds a
    // single config and model.
    container.Bind<PriceAreaController>().As<IPriceAreaController>().Transient();
}

void PriceAreaServicesInstaller::InstallBindings(Container& container) {
    container.Bind<PriceAreaRepositorySettings>().As<IPriceAreaRepository>();
}

void PriceAreaModuleInstaller::InstallBindings(Container& container) {
    PriceAreaDomainInstaller().InstallBindings(container);
    PriceAreaServicesInstaller().InstallBindings(container);
    PriceAreaUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
