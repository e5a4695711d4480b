/*
 * Carries a character's step from a trap's sensor to its controller and shows the result in the
 * level. The sensor adapter picks out characters, SpawnableTrapBehaviour hands their id to the
 * receiver set on it, and the controller answers through Activate and ResetTrap, which drive the
 * animation and switch the sensor object. The settings map trap types to templates, from which
 * TrapsHacks spawns a trap and registers it.
 */
#include "survival/economy/traps/trap_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/world/components/components_system.h"

namespace Velkaro::Drovane {

void TrapAnimations::Describe(Type<TrapAnimations>& type) {
    type.Base<Engine::Component>();
    type.Field<&TrapAnimations::_animator>("_animator");
}

void TrapAnimations::OnCreate() {
    // An animator assigned in the data wins; otherwise one is searched for below this object,
    // inactive children included.
    if (!_animator)
        _animator = Owner().GetComponentInChildren<Engine::Animator>(Engine::Search::IncludeInactive);
}

void TrapAnimations::SetActivated(bool activated) {
    if (_animator)
        _animator->SetBool(ACTIVATED_PARAM, activated);
}

void SpawnableTrapBehaviour::Describe(Type<SpawnableTrapBehaviour>& type) {
    type.Base<Engine::Component>();
    type.Field<&SpawnableTrapBehaviour::_trapType>("_trapType");
    type.Field<&SpawnableTrapBehaviour::_feedback>("_feedback");
    type.Field<&SpawnableTrapBehaviour::_sensorObject>("_sensorObject");
}

void SpawnableTrapBehaviour::OnCreate() {
    _animations = GetComponent<TrapAnimations>();
    // A trap begins with its sensor on, whatever state the object was saved in.
    if (_sensorObject)
        _sensorObject->SetActive(true);
}

Vec3 SpawnableTrapBehaviour::Position() const {
    return GetTransform().Position();
}

void SpawnableTrapBehaviour::Activate() {
    if (_animations)
        _animations->SetActivated(true);
    if (_feedback)
        _feedback->Play();
    // With the sensor object off, nobody can set off the trap again through it until ResetTrap
    // turns it back on.
    if (_sensorObject)
        _sensorObject->SetActive(false);
}

void SpawnableTrapBehaviour::ResetTrap() {
    if (_animations)
        _animations->SetActivated(false);
    if (_sensorObject)
        _sensorObject->SetActive(true);
}

void SpawnableTrapBehaviour::OnCharacterEnter(const ICharacterController& character) {
    // The receiver is null before a controller is initialized with this view and again after that
    // controller is disposed; a step then does nothing.
    if (_receiver)
        _receiver->Activate(character.Id());
}

void CharacterToTrapSensorAdapter::Describe(Type<CharacterToTrapSensorAdapter>& type) {
    type.Base<Engine::Component>();
    type.Field<&CharacterToTrapSensorAdapter::_trapBehaviour>("_trapBehaviour");
}

void CharacterToTrapSensorAdapter::OnTagEntered(ISensorDetectable& detectable) {
    if (!_trapBehaviour)
        return;
    // Sensors also report tagged things that are not characters; the cast gives null for those. A
    // detectable that has no character at the moment is passed over too.
    const auto* character = dynamic_cast<const ICharacterSensorDetectable*>(&detectable);
    if (character && character->Character())
        _trapBehaviour->OnCharacterEnter(*character->Character());
}

void TrapSpawnSettings::Describe(Type<TrapSpawnSettings>& type) {
    type.Field<&TrapSpawnSettings::_trapType>("_trapType");
    type.Field<&TrapSpawnSettings::_trapBehaviour>("_trapBehaviour");
}

void TrapsSpawnSettings::Describe(Type<TrapsSpawnSettings>& type) {
    type.Field<&TrapsSpawnSettings::_traps>("_traps");
}

void TrapsSpawnSettings::Rebuild() {
    _trapsById.clear();
    // emplace leaves an existing key untouched, which is what lets the first of two entries for a
    // type win.
    for (const TrapSpawnSettings& entry : _traps)
        _trapsById.emplace(entry._trapType, entry);
}

const std::map<eTrap, TrapSpawnSettings>& TrapsSpawnSettings::TrapsById() {
    // An empty map counts as not built yet. Once it has entries, later changes to the list show
    // only after another Rebuild.
    if (_trapsById.empty())
        Rebuild();
    return _trapsById;
}

SpawnableTrapBehaviour* TrapsSpawnSettings::GetTemplate(eTrap trapType) {
    const auto& traps = TrapsById();
    const auto found = traps.find(trapType);
    return found == traps.end() ? nullptr : found->second._trapBehaviour.Get();
}

void TrapsHacks::Describe(Type<TrapsHacks>& type) {
    type.Base<Engine::Component>();
    type.Inject<&TrapsHacks::_componentsSystem>();
    type.Inject<&TrapsHacks::_charactersSystem>();
    type.Inject<&TrapsHacks::_trapsSystem>();
    type.Field<&TrapsHacks::_trapType>("_trapType");
}

void TrapsHacks::SpawnTrap() {
    const std::shared_ptr<TrapsSpawnSettings> settings = TrapsSpawnSettings::GetSettings();
    SpawnableTrapBehaviour* original = settings ? settings->GetTemplate(_trapType) : nullptr;
    const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter();
    if (!original || !player || !player->Navigator())
        return;
    // One id serves both the pool and the traps system, because the system later returns the
    // object to the pool under the id it was registered with.
    const std::string id = Engine::NewUuid();
    const Ref<Engine::SceneObject> trap = _componentsSystem->InstantiateTemplateWithPool(original->Owner(), id);
    if (!trap)
        return;
    // Three units ahead of the player's root: from (10, 0, 5) facing (0, 0, 1) the trap lands at
    // (10, 0, 8). Its rotation is fixed, whichever way the player faces.
    trap->GetTransform().SetPosition(player->GetPosition(ICharacterPositions::ROOT) +
                                     3.0f * player->Navigator()->Forward());
    trap->GetTransform().SetRotation(Quat(1, 0, 0, 0));
    if (ITrapView* view = trap->GetComponent<ITrapView>())
        _trapsSystem->Register(id, *view);
}

} // namespace Velkaro::Drovane
