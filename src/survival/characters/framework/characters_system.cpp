/*
 * Keeps the live characters of a level and joins each controller to its scene object.
 * CharactersSystem::Create draws an id and asks the repository, which instantiates a template from
 * a pool named after that id, makes and tags a controller, reports it back so the system can list
 * it, and lastly has the component on the object initialise it with the parts found there. Ticks
 * then run from the system through each controller to its navigator, brain and animations. The id
 * ties the system's slot, the repository's object and the pool together, so despawning needs
 * nothing else. The installers bind these types in the container.
 */
#include "survival/characters/framework/characters_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"
#include "survival/world/components/components_system.h"

#include <limits>

namespace Velkaro::Drovane {

void Character2Template::Describe(Engine::Type<Character2Template>& type) {
    type.Field<&Character2Template::Type>("Type");
    type.Field<&Character2Template::Templates>("Templates");
    type.Field<&Character2Template::ControllerType>("ControllerType");
    type.Field<&Character2Template::Icon>("Icon");
}

void CharactersSettings::Describe(Engine::Type<CharactersSettings>& type) {
    type.Field<&CharactersSettings::Characters>("Characters");
}

// With duplicate types the first entry wins. The pointer leads into Characters, so it is good only
// while that list is left unchanged; an unknown type gives null.
const Character2Template* CharactersSettings::GetCharacterSettings(const std::string& type) const {
    for (const Character2Template& entry : Characters)
        if (entry.Type == type)
            return &entry;
    return nullptr;
}

// The controller.

void CharacterControllerDefault::SetIsInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    // Runs after the flag is stored, so the hook sees the new state, and it runs even when the
    // value did not change.
    OnInteractableChanged(isInteractable);
}

// A null config is allowed and leaves every part null, which the methods that drive the parts
// check for. All members are set before InitializeInternal, because the brain and the deposit
// receive this controller there and may query it straight away.
void CharacterControllerDefault::Initialize(int id, std::shared_ptr<CharacterControllerConfig> config) {
    _config = std::move(config);
    _id = id;
    _navigator = _config ? _config->navigator : nullptr;
    _brain = _config ? _config->brain : nullptr;
    _positions = _config ? _config->positions : nullptr;
    _animations = _config ? _config->animations : nullptr;
    _deposit = _config ? _config->deposit : nullptr;
    _currentWalkCallback = nullptr;
    InitializeInternal(id, _config);
}

void CharacterControllerDefault::InitializeInternal(int, const std::shared_ptr<CharacterControllerConfig>&) {
    if (_navigator)
        _navigator->Initialize(this);
    if (_brain)
        _brain->Initialize(*this);
    if (_animations)
        _animations->Initialize();
    if (_deposit)
        _deposit->Initialize(*this);
}

void CharacterControllerDefault::Dispose() {
    // Goes first, while the parts still work. The deposit gets no call below, as its interface has
    // no Dispose.
    DisposeInternal();
    if (_navigator)
        _navigator->Dispose();
    if (_brain)
        _brain->Dispose();
    if (_animations)
        _animations->Dispose();
}

void CharacterControllerDefault::Tick(float deltaTime) {
    if (_navigator)
        _navigator->Tick(deltaTime);
    if (_brain)
        _brain->Tick(deltaTime);
    // Comes after the navigator and brain have ticked, so the animation speed follows the speed
    // that this frame ended up with.
    if (_animations && _navigator)
        _animations->SetAnimationsSpeed(_navigator->CurrentSpeed());
}

void CharacterControllerDefault::FixedTick(float deltaTime) {
    if (_navigator)
        _navigator->FixedTick(deltaTime);
}

void CharacterControllerDefault::WalkTo(Vec3 targetPosition, Quat targetRotation,
                                        std::function<void(bool)> onCompletedOrCanceled) {
    // Ends a walk still under way, so its callback hears false before the next line replaces it.
    CancelWalk();
    _currentWalkCallback = std::move(onCompletedOrCanceled);
    if (_navigator)
        _navigator->MoveTo(targetPosition, targetRotation);
}

void CharacterControllerDefault::CancelWalk() {
    // Without a navigator, or when standing still, there is no walk to end, and neither the
    // callback nor the brain is told anything.
    if (!_navigator || !_navigator->IsMoving())
        return;
    if (_currentWalkCallback)
        _currentWalkCallback(false);
    if (_brain)
        _brain->OnWalkCancelled();
    _navigator->CancelMove();
}

void CharacterControllerDefault::OnArrived() {
    if (_brain)
        _brain->OnWalkCompleted();
    // The callback may start the next walk.
    auto callback = std::move(_currentWalkCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This must
    // happen before the call: done afterwards, it would wipe the callback of a walk started inside
    // it.
    _currentWalkCallback = nullptr;
    if (callback)
        callback(true);
}

Vec3 CharacterControllerDefault::GetPosition(ICharacterPositions position) const {
    // Unlike the other parts, the positions are required here: call this only after Initialize has
    // received a config that has them. CharacterControllerBehaviour supplies itself.
    return _positions->GetPositionFor(position);
}

Transform& CharacterControllerDefault::GetTransform(ICharacterPositions position) const {
    return _positions->GetTransform(position);
}

// The character component.

void CharacterControllerBehaviour::Describe(Engine::Type<CharacterControllerBehaviour>& type) {
    type.Field<&CharacterControllerBehaviour::_centerPoint>("centerPoint");
    type.Field<&CharacterControllerBehaviour::_rootPoint>("rootPoint");
    type.Field<&CharacterControllerBehaviour::_carryPoint>("carryPoint");
    type.Field<&CharacterControllerBehaviour::_headPoint>("headPoint");
}

void CharacterControllerBehaviour::InitializeCharacter(std::shared_ptr<ICharacterController> character, int id) {
    _characterController = std::move(character);
    _navigator = GetComponent<ICharacterNavigator>();
    _brain = GetComponent<ICharacterBrain>();
    _animations = GetComponent<ICharacterAnimations>();
    // The deposit may sit on a child object, even an inactive one, whereas the other parts are
    // looked up on this component's own object.
    _characterDeposit = Owner().GetComponentInChildren<ICharacterDepositAdapter>(Search::IncludeInactive);
    std::shared_ptr<CharacterControllerConfig> config = MakeConfig();
    FillConfig(*config);
    _characterController->Initialize(id, std::move(config));
    _id = id;
}

std::shared_ptr<CharacterControllerConfig> CharacterControllerBehaviour::MakeConfig() const {
    return std::make_shared<CharacterControllerConfig>();
}

// The config holds plain pointers to components, this one included as the source of positions. It
// owns none of them, so they must outlive the controller's use of it.
void CharacterControllerBehaviour::FillConfig(CharacterControllerConfig& config) {
    config.navigator = _navigator;
    config.brain = _brain;
    config.positions = this;
    config.animations = _animations;
    config.deposit = _characterDeposit;
    config.DebugData = std::make_shared<DebugDataTransform>(Component::GetTransform());
}

Transform* CharacterControllerBehaviour::PointFor(ICharacterPositions position) const {
    Transform* point = nullptr;
    switch (position) {
    case ICharacterPositions::CENTER: point = _centerPoint.Get(); break;
    case ICharacterPositions::CARRY_POSITION: point = _carryPoint.Get(); break;
    case ICharacterPositions::HEAD: point = _headPoint.Get(); break;
    case ICharacterPositions::ROOT: point = _rootPoint.Get(); break;
    }
    // Never null: a point that was not assigned falls back to the component's own transform. With
    // no headPoint set, HEAD gives the same position as the object itself.
    return point ? point : &Component::GetTransform();
}

Vec3 CharacterControllerBehaviour::GetPositionFor(ICharacterPositions position) const {
    return PointFor(position)->Position();
}

Transform& CharacterControllerBehaviour::GetTransform(ICharacterPositions position) const {
    return *PointFor(position);
}

ICharacterController* CharacterControllerBehaviour::Character() const {
    if (!_characterController)
        throw CharacterControllerNotFoundException("from behaviour");
    return _characterController.get();
}

// Answers an unbound component with an empty tag, where Character() throws, so a tag can be asked
// for before InitializeCharacter.
std::string CharacterControllerBehaviour::GetTag() const {
    return _characterController ? _characterController->GetTag() : std::string();
}

// The repository.

void CharactersSystemRepository::Describe(Engine::Type<CharactersSystemRepository>& type) {
    // The two optional members are tested before use. The others are dereferenced unchecked, so
    // they must be bound.
    type.InjectOptional<&CharactersSystemRepository::_parentTransform>("CharactersParent");
    type.Inject<&CharactersSystemRepository::_componentsSystem>();
    type.Inject<&CharactersSystemRepository::_container>();
    type.Inject<&CharactersSystemRepository::_factory>();
    type.InjectOptional<&CharactersSystemRepository::_boundSettings>();
}

void CharactersSystemRepository::LoadSettings() {
    // Bound settings take precedence. The aliasing constructor with an empty owner makes a
    // shared_ptr that points at them without owning them, so they have to outlive this repository.
    _characterSettings = _boundSettings
                             ? std::shared_ptr<CharactersSettings>(std::shared_ptr<void>(), _boundSettings.Get())
                             : CharactersSettings::GetSettings();
    // Empty settings stand in when there are none, so the null check in CreateCharacter does not
    // load again on each call.
    if (!_characterSettings)
        _characterSettings = std::make_shared<CharactersSettings>();
    for (const Character2Template& entry : _characterSettings->Characters)
        _templates.emplace(entry.Type, entry);
    _objects.clear();
}

std::shared_ptr<ICharacterController> CharactersSystemRepository::CreateCharacter(
    int id, const std::string& characterType,
    std::function<void(const std::shared_ptr<ICharacterController>&)> onCharacterCreated) {
    if (!_characterSettings)
        LoadSettings();
    const auto found = _templates.find(characterType);
    if (found == _templates.end())
        return nullptr;
    const Character2Template& entry = found->second;
    if (entry.Templates.empty()) {
        Log::Error("Unable in create character of type {}", characterType);
        return nullptr;
    }
    const Ref<Transform>& chosen = entry.Templates[Random().Range(0, static_cast<int>(entry.Templates.size()))];
    // The pool is named by the id alone, which lets DespawnCharacter rebuild the name. Id 42 of
    // type "wolf" gives pool "42" and an object named "wolf 42".
    const std::string poolId = std::to_string(id);
    const Ref<SceneObject> object = _componentsSystem->InstantiateTemplateWithPool(chosen->Owner(), poolId);
    object->SetName(characterType + " " + poolId);
    if (_parentTransform)
        object->SetParent(&_parentTransform->Owner());
    _objects.emplace(id, object);

    std::shared_ptr<ICharacterController> controller = _factory->Create(entry.ControllerType);
    // Tagged before the callback, since the system lists the controller there and finds characters
    // by tag from then on.
    controller->SetTag(characterType);
    if (onCharacterCreated)
        onCharacterCreated(controller);
    ICharacterControllerResolver* resolver = object->GetComponent<ICharacterControllerResolver>();
    if (!resolver)
        throw PellmoorBaseException("The character template of " + characterType + " has no character component");
    resolver->InitializeCharacter(controller, id);
    return controller;
}

void CharactersSystemRepository::DespawnCharacter(int id) {
    const auto found = _objects.find(id);
    // An unknown id is ignored, so despawning the same id twice does no harm.
    if (found == _objects.end())
        return;
    _componentsSystem->DespawnTemplateWithPool(std::to_string(id));
    _objects.erase(found);
}

// The system.

void CharactersSystem::Describe(Engine::Type<CharactersSystem>& type) {
    type.Inject<&CharactersSystem::_repository>();
}

// Takes the slot freed last, or appends. With ids 7, 8 and 9 in slots 0 to 2, removing 8 empties
// slot 1 and the next character lands there, so slot order is not the order of joining.
void CharactersSystem::Add(int id, std::shared_ptr<ICharacterController> controller) {
    std::size_t slot = _characterControllers.size();
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        _characterControllers[slot] = {id, std::move(controller)};
    } else {
        _characterControllers.push_back({id, std::move(controller)});
    }
    _slotOfId[id] = slot;
    ++_revision;
}

void CharactersSystem::Remove(int id) {
    const auto found = _slotOfId.find(id);
    if (found == _slotOfId.end())
        return;
    // The slot is emptied, not erased, so the indices in _slotOfId stay right for the others.
    // Every walk over the list therefore has to skip entries without a controller.
    _characterControllers[found->second] = {};
    _freeSlots.push_back(found->second);
    _slotOfId.erase(found);
    ++_revision;
}

std::vector<std::shared_ptr<ICharacterController>> CharactersSystem::Characters() const {
    return Find([](const ICharacterController&) { return true; });
}

void CharactersSystem::Initialize() {
    // Counted on, not reset, so that a revision remembered from before cannot match the emptied
    // list.
    ++_revision;
    _characterControllers.clear();
    _freeSlots.clear();
    _slotOfId.clear();
}

void CharactersSystem::Dispose() {
    // Walks a copy, because a controller's Dispose may change the list, and the copy also keeps
    // the controllers alive meanwhile.
    for (const Entry& entry : std::vector<Entry>(_characterControllers))
        if (entry.controller) {
            entry.controller->Dispose();
            _repository->DespawnCharacter(entry.id);
        }
    Initialize();
}

template <class Call>
void CharactersSystem::ForSnapshot(Call call) {
    // Holding the controllers keeps each alive until its call returns, even when it is despawned inside it. The list
    // is taken out while it is walked, so that a call that walks the characters again gets a list of its own.
    // A controller still in its slot is still live: only a new one takes a freed slot, and the walk holds the old.
    std::vector<Taken> snapshot = std::move(_snapshot);
    snapshot.clear();
    for (std::size_t slot = 0; slot < _characterControllers.size(); ++slot)
        if (const std::shared_ptr<ICharacterController>& controller = _characterControllers[slot].controller)
            snapshot.push_back({slot, controller});
    // Slots are compared again before each call. If the character in slot 0 despawns the one in
    // slot 1, slot 1 no longer holds the noted controller and is skipped. The size test covers a
    // list cleared during the walk. Characters that join meanwhile wait for the next walk.
    for (const Taken& taken : snapshot)
        if (taken.slot < _characterControllers.size() &&
            _characterControllers[taken.slot].controller == taken.controller)
            call(*taken.controller);
    // Drops the references now, so despawned controllers are not held until the next walk; the
    // emptied vector goes back with its memory for reuse.
    snapshot.clear();
    _snapshot = std::move(snapshot);
}

void CharactersSystem::Tick(float deltaTime) {
    ForSnapshot([deltaTime](ICharacterController& controller) { controller.Tick(deltaTime); });
}

void CharactersSystem::FixedTick(float deltaTime) {
    ForSnapshot([deltaTime](ICharacterController& controller) { controller.FixedTick(deltaTime); });
}

std::shared_ptr<ICharacterController> CharactersSystem::Create(const std::string& type) {
    int id = 0;
    // Only live characters are checked, so the id of a despawned one can be drawn again. Don't
    // keep an id as a lasting name for a character.
    do
        id = Random().Range(0, std::numeric_limits<int>::max());
    while (_slotOfId.contains(id));
    // The callback runs inside CreateCharacter, before the parts are initialised, so they can
    // already find this character through the system.
    std::shared_ptr<ICharacterController> made =
        _repository->CreateCharacter(id, type, [this, id](const std::shared_ptr<ICharacterController>& controller) {
            if (controller)
                Add(id, controller);
        });
    // It joined before it was initialised, and has its id only now.
    ++_revision;
    return made;
}

void CharactersSystem::Despawn(int id) {
    const auto found = _slotOfId.find(id);
    if (found == _slotOfId.end())
        return;
    // A copy, so the controller survives until this method ends even though Remove clears its
    // slot.
    const std::shared_ptr<ICharacterController> controller = _characterControllers[found->second].controller;
    if (controller)
        controller->Dispose();
    // Follows the controller's Dispose, which still needs the parts on the scene object. Remove
    // then looks the id up afresh, as Dispose may have changed the map and made the iterator above
    // stale.
    _repository->DespawnCharacter(id);
    Remove(id);
}

void CharactersSystem::DespawnAll() {
    // Ids are gathered first because each Despawn alters the list. One that is gone by its turn is
    // ignored.
    std::vector<int> ids;
    for (const Entry& entry : _characterControllers)
        if (entry.controller)
            ids.push_back(entry.id);
    for (const int id : ids)
        Despawn(id);
}

std::shared_ptr<ICharacterController> CharactersSystem::GetPlayerCharacter() const {
    for (const Entry& entry : _characterControllers)
        if (entry.controller && entry.controller->HasTag(PLAYER_TAG))
            return entry.controller;
    return nullptr;
}

std::vector<std::shared_ptr<ICharacterController>>
CharactersSystem::GetCharactersByType(const std::string& type) const {
    // Matches the current tag, which starts out as the type given to Create but can be changed
    // with SetTag.
    return Find([&type](const ICharacterController& controller) { return controller.HasTag(type); });
}

std::shared_ptr<ICharacterController> CharactersSystem::Find(int id) const {
    const auto found = _slotOfId.find(id);
    return found == _slotOfId.end() ? nullptr : _characterControllers[found->second].controller;
}

// Results come in slot order and share ownership, so they stay valid when the list changes later.
// The filter itself must not create or despawn characters, as it runs during the walk over the
// list.
std::vector<std::shared_ptr<ICharacterController>> CharactersSystem::Find(const Filter& filter) const {
    std::vector<std::shared_ptr<ICharacterController>> found;
    for (const Entry& entry : _characterControllers)
        if (entry.controller && filter(*entry.controller))
            found.push_back(entry.controller);
    return found;
}

// Same order as Find, but stops at the first match, so the filter is not run on the rest and no
// list is built.
std::shared_ptr<ICharacterController> CharactersSystem::FindFirst(const Filter& filter) const {
    for (const Entry& entry : _characterControllers)
        if (entry.controller && filter(*entry.controller))
            return entry.controller;
    return nullptr;
}

// The installers.

void CharactersDomainInstaller::InstallBindings(Container& container) {
    container.Bind<CharactersSystem>().As<ICharactersSystem>().Eager();
}

void CharactersServicesInstaller::InstallBindings(Container& container) {
    container.Bind<CharactersSystemRepository>().As<ICharactersSystemRepository>();
    // Transient, because a controller holds the id, parts and walk callback of a single character
    // and cannot be shared.
    container.Bind<CharacterControllerDefault>()
        .As<ICharacterController>()
        .WithId(Character2Template::DEFAULT)
        .Transient();
}

void CharactersModuleInstaller::InstallBindings(Container& container) {
    CharactersDomainInstaller().InstallBindings(container);
    CharactersServicesInstaller().InstallBindings(container);
    CharactersUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
