/*
 * Turns balance data into static models, runs the survival controllers and binds it all in the
 * container. The scene component fills a config with the parts found on its object. The controller
 * takes them from that config, initializes them and watches the hit points, so that a loss becomes
 * a damage or death event. The component then writes an enemy's balance data into its navigator,
 * attributes, weapon and vision, which needs the controller bound first. The player and the enemy
 * look up their static model before the shared set-up runs. Parts are borrowed pointers, and a
 * missing one is skipped.
 */
#include "survival/characters/controllers/drovane_characters.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "kernel/utils/string_extensions.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/brains/special_character_use_cases.h"
#include "survival/characters/brains/state_behaviours.h"
#include "survival/characters/controllers/characters_events_emitter.h"
#include "survival/characters/effects/character_effects_service.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/world/root/drovane_game_static_model.h"

#include <charconv>
#include <regex>

namespace Velkaro::Drovane {
namespace {

/// A float as the data writes it, or none.
std::optional<float> ReadFloat(std::string text) {
    // Text that is empty or only blanks has no first character to keep, and substr would throw on
    // npos.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars takes no leading plus, so one is stepped over: "+2.5" reads as 2.5.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The number must fill the whole trimmed text: "2.5" passes, while "2.5m" stops before the end
    // and gives none.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// One side of a range written as "1.5 - 3": group 1 is "1.5", group 2 is "3". The blanks around
// the dash are required, so "1.5-3" gives none, as does a side that isn't a number.
std::optional<float> SpeedRangePart(const std::string& range, int group) {
    // Static, so the pattern is compiled once and not on each call.
    static const std::regex pattern("(.*) - (.*)");
    std::smatch match;
    if (!std::regex_match(range, match, pattern))
        return std::nullopt;
    return ReadFloat(match[group].str());
}

} // namespace

// Balance data.

void DrovaneCharacterStaticModel::Describe(Type<DrovaneCharacterStaticModel>& type) {
    type.Field<&DrovaneCharacterStaticModel::id>("id");
    type.Field<&DrovaneCharacterStaticModel::_maxHp>("max_hp");
}

void DrovanePlayerStaticModel::Describe(Type<DrovanePlayerStaticModel>& type) {
    type.Base<DrovaneCharacterStaticModel>();
    // The level data arrives as two parallel lists, experience and attack speed bonuses, which
    // Build joins by index. The bonuses are loaded as text and parsed there.
    type.Field<&DrovanePlayerStaticModel::_maxAmmo>("max_ammo");
    type.Field<&DrovanePlayerStaticModel::_neededXps>("needed_xps");
    type.Field<&DrovanePlayerStaticModel::AttackSpeedBonusesRAW>("attack_speed_bonuses");
}

// Drops the built flag, so the next AttackSpeedBonuses or Levels call parses the new texts.
// Writing the field directly after a build would leave the old levels in use.
void DrovanePlayerStaticModel::SetAttackSpeedBonusesRAW(std::vector<std::string> texts) {
    AttackSpeedBonusesRAW = std::move(texts);
    _levelsBuilt = false;
}

// Fills the cached bonuses and levels on first use; it is const because the getters that call it
// are. Both lists are cleared first, so a rebuild replaces the entries and doesn't append to them.
void DrovanePlayerStaticModel::Build() const {
    if (_levelsBuilt)
        return;
    _levelsBuilt = true;
    _attackSpeedBonuses.clear();
    for (const std::string& text : AttackSpeedBonusesRAW)
        _attackSpeedBonuses.push_back(Core::FloatUtils::ParseFloat(text));
    _levels.clear();
    // The experience list decides how many levels there are. With needs 0, 100, 250 and bonuses 0,
    // 0.1, the third level gets a bonus of 0; bonuses beyond the last level go into no level.
    for (std::size_t i = 0; i < _neededXps.size(); ++i)
        _levels.push_back(std::make_shared<DrovanePlayerLevelStaticModel>(
            _neededXps[i], i < _attackSpeedBonuses.size() ? _attackSpeedBonuses[i] : 0.f));
}

const std::vector<float>& DrovanePlayerStaticModel::AttackSpeedBonuses() const {
    Build();
    return _attackSpeedBonuses;
}

const std::vector<std::shared_ptr<IDrovanePlayerLevelStaticModel>>& DrovanePlayerStaticModel::Levels() const {
    Build();
    return _levels;
}

// Levels count from 1 and are clamped to the table: with three levels, 0 gives the first and 9 the
// third. The result is owned by the level list, so don't keep it across a rebuild.
const IDrovanePlayerLevelStaticModel* DrovanePlayerStaticModel::GetLevelStaticModel(int level) const {
    const auto& levels = Levels();
    // Must come before the clamp, whose upper bound would be -1, below its lower one, for an empty
    // table.
    if (levels.empty())
        return nullptr;
    return levels[std::clamp(level - 1, 0, static_cast<int>(levels.size()) - 1)].get();
}

// Searches from the top for the highest level whose need is met. With needs 0, 100, 250, an
// experience of 120 fails at 250, passes at 100 (index 1) and gives level 2. Too little for the
// first level, or no levels at all, still gives 1.
int DrovanePlayerStaticModel::GetLevelByExperience(int xp) const {
    const auto& levels = Levels();
    for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i)
        if (levels[i]->NeededXp() <= xp)
            return i + 1;
    return 1;
}

void DrovaneEnemyStaticModel::Describe(Type<DrovaneEnemyStaticModel>& type) {
    type.Base<DrovaneCharacterStaticModel>();
    type.Field<&DrovaneEnemyStaticModel::_deathXp>("death_xp");
    // Kept as the text of the range; MinMovementSpeed and MaxMovementSpeed parse it on each call.
    type.Field<&DrovaneEnemyStaticModel::_movementSpeed>("movement_speed_range");
    type.Field<&DrovaneEnemyStaticModel::_attackDamage>("attack_damage");
    type.Field<&DrovaneEnemyStaticModel::_visionRange>("vision_range");
    type.Field<&DrovaneEnemyStaticModel::_visionCloseRange>("vision_close_range");
    type.Field<&DrovaneEnemyStaticModel::_visionAngle>("vision_angle");
}

float DrovaneEnemyStaticModel::MinMovementSpeed() const {
    // A range that can't be read gives 0 here and in MaxMovementSpeed, not an error.
    return SpeedRangePart(_movementSpeed, 1).value_or(0.f);
}

float DrovaneEnemyStaticModel::MaxMovementSpeed() const {
    return SpeedRangePart(_movementSpeed, 2).value_or(0.f);
}

void DrovaneCharactersRepository::Describe(Type<DrovaneCharactersRepository>& type) {
    type.Inject<&DrovaneCharactersRepository::_staticModel>();
}

const IDrovanePlayerStaticModel* DrovaneCharactersRepository::GetPlayerStaticModel() const {
    // The first record that isn't null is the player's, whatever its id.
    for (const auto& [id, record] : _staticModel->player)
        if (record)
            return record.get();
    return nullptr;
}

const IDrovaneEnemyStaticModel* DrovaneCharactersRepository::GetEnemyStaticModel(eEnemyType enemyType) const {
    // The table is keyed by the enumerator's name, so a record under another spelling isn't found.
    // The result is null then, and callers must check for it.
    const auto found = _staticModel->enemies.find(std::string(EnumName(enemyType)));
    return found == _staticModel->enemies.end() ? nullptr : found->second.get();
}

// The survival controller.

void DrovaneCharacterController::Describe(Type<DrovaneCharacterController>& type) {
    type.Inject<&DrovaneCharacterController::_eventsEmitter>();
    type.Inject<&DrovaneCharacterController::_drovaneCharactersRepository>();
}

// Reached through the config's debug data; null while the config, that data or its transform is
// missing.
Engine::SceneObject* DrovaneCharacterController::SceneObject() const {
    if (!_config || !_config->DebugData || !_config->DebugData->GetTransform())
        return nullptr;
    return &_config->DebugData->GetTransform()->Owner();
}

// Switches the object's collider and the interactable flag together. The flag changes even when
// there is no object or collider.
void DrovaneCharacterController::SetCharactersInteraction(bool enabled) {
    if (Engine::SceneObject* object = SceneObject())
        if (Collider* collider = object->GetComponent<Collider>())
            collider->SetEnabled(enabled);
    SetIsInteractable(enabled);
}

// Binds the parts from the config. A config of another type leaves every survival part null, and
// the character goes on without them.
void DrovaneCharacterController::InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config) {
    CharacterControllerDefault::InitializeInternal(id, config);
    // Not interactable while its parts are still being bound; SetCharactersInteraction turns it on
    // again further down.
    SetIsInteractable(false);
    const auto* drovane = dynamic_cast<const DrovaneCharacterControllerConfig*>(config.get());
    _weapons = drovane ? drovane->weapons : nullptr;
    // Weapons that aren't null prove that the cast config isn't null either, so its grips can be
    // read without another check.
    if (_weapons)
        _weapons->Initialize(*this, drovane->weaponLeftGripParent, drovane->weaponRightGripParent);
    else
        Log::Error("#Characters# No weapon adapter for character found, make sure component that implements "
                   "ICharacterWeapons is added to character or DrovaneCharacterControllerBehaviour is the main "
                   "Behaviour for the character");
    _attributes = drovane ? drovane->attributes : nullptr;
    if (_attributes) {
        _attributes->Initialize(*this);
        // Observing starts after Initialize, so that values set up there don't arrive here as
        // damage.
        _attributes->AddObserver(*this);
    }
    _loot = drovane ? drovane->loot : nullptr;
    SetCharactersInteraction(true);
    _bars = drovane ? drovane->bars : nullptr;
    if (_bars) {
        _bars->Initialize();
        _bars->RefreshHealth();
    }
}

void DrovaneCharacterController::DisposeInternal() {
    CharacterControllerDefault::DisposeInternal();
    if (_weapons)
        _weapons->Dispose();
    // Pairs with AddObserver in InitializeInternal; without it the attributes would go on calling
    // a controller that has been disposed.
    if (_attributes)
        _attributes->RemoveObserver(*this);
}

void DrovaneCharacterController::Tick(float deltaTime) {
    CharacterControllerDefault::Tick(deltaTime);
    if (_weapons)
        _weapons->Tick(deltaTime);
}

// Sorts a loss of hit points into damage or death. From 30 to 10 is damage; from 10 to -5 is
// death, since nothing stops the value at 0. A further loss on a dead brain goes out as damage,
// which keeps the death from being raised again. A character without a brain counts as living.
void DrovaneCharacterController::OnCharacterAttributesChanged(IDrovaneCharacterController& character,
                                                              eCharacterAttributeType attribute, float currentValue,
                                                              float delta) {
    // Healing and a change of 0 raise no event.
    if (attribute != eCharacterAttributeType::CURRENT_HP || delta >= 0)
        return;
    if (currentValue <= 0 && !(_brain && _brain->IsDead()))
        _eventsEmitter->OnCharacterDie(character);
    else
        _eventsEmitter->OnCharacterDamaged(character);
}

// The player.

void PlayerCharacter::Describe(Type<PlayerCharacter>& type) {
    type.Base<DrovaneCharacterController>();
}

// Null when there is no navigator or when it isn't one made for the survival player.
IDrovanePlayerCharacterNavigator* PlayerCharacter::PlayerNavigator() const {
    return dynamic_cast<IDrovanePlayerCharacterNavigator*>(_navigator);
}

// Sets up the player's own parts before the shared ones. The static model comes first, so leveling
// and stamina can already read it in their Initialize. Weapons, attributes and bars are bound only
// in the last call, so on a first binding those two can't use them yet.
void PlayerCharacter::InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config) {
    _staticModel = _drovaneCharactersRepository->GetPlayerStaticModel();
    // Taken from the config and not through PlayerNavigator, which reads the base's member, and
    // the base's set-up runs last here.
    if (IDrovanePlayerCharacterNavigator* navigator =
            dynamic_cast<IDrovanePlayerCharacterNavigator*>(config ? config->navigator : nullptr))
        navigator->Initialize(*this);
    if (const auto* drovane = dynamic_cast<const DrovaneCharacterControllerConfig*>(config.get())) {
        _leveling = drovane->leveling;
        if (_leveling)
            _leveling->Initialize(*this);
        _stamina = drovane->stamina;
        if (_stamina)
            _stamina->Initialize(*this);
    }
    _isInAction = false;
    DrovaneCharacterController::InitializeInternal(id, config);
}

void PlayerCharacter::Tick(float deltaTime) {
    DrovaneCharacterController::Tick(deltaTime);
    if (_stamina)
        _stamina->Tick(deltaTime);
}

// Starts the action for a trigger, unless its current progress is completed and it has finished as
// well. Progress that is completed on a trigger that hasn't finished still starts the action.
void PlayerCharacter::BindTrigger(TriggerBehaviour& trigger) {
    // Set before SetAction, which reads it to find what the player should face.
    _currentTrigger = &trigger;
    ITriggerable* triggerable = trigger.LinkedTriggerable();
    const std::string animation = triggerable ? triggerable->ActionAnimation() : std::string("Search");
    SetAction(!(trigger.IsCurrentProgressCompleted() && trigger.HasFinished()), animation);
}

void PlayerCharacter::SetAction(bool inAction, const std::string& animation) {
    // Changed before the parts are called, so one that asks IsInAction during these calls gets the
    // new state.
    _isInAction = inAction;
    if (inAction) {
        if (_weapons) {
            if (_weapons->IsAttacking())
                _weapons->CancelAttack();
            _weapons->SetIsAttackingAllowed(false);
        }
        if (_animations)
            _animations->PlayActionAnimation(animation);
        if (_weapons)
            _weapons->HideWeapon();
        ITriggerable* triggerable = _currentTrigger ? _currentTrigger->LinkedTriggerable() : nullptr;
        // Turning needs both a survival navigator and a linked object; the action goes on without
        // either.
        if (IDrovanePlayerCharacterNavigator* navigator = PlayerNavigator(); navigator && triggerable)
            navigator->LookAt(triggerable->SceneObject().GetTransform());
    } else {
        if (_animations)
            _animations->StopActionAnimation(animation);
        if (_weapons)
            _weapons->ShowWeapon();
    }
}

// Ends the action of whichever trigger is bound; the argument isn't read. The name of the
// animation that was started isn't kept, so both "Search" and "Cut" are stopped.
void PlayerCharacter::UnbindTrigger(TriggerBehaviour&) {
    SetAction(false, "Search");
    SetAction(false, "Cut");
    _currentTrigger = nullptr;
}

// Ends only the flag and the animation. The weapon's state and the bound trigger stay as they are;
// UnbindTrigger handles those.
void PlayerCharacter::CancelAction() {
    _isInAction = false;
    if (_animations)
        _animations->CancelActionAnimation();
}

// The enemy.

void EnemyCharacter::Describe(Type<EnemyCharacter>& type) {
    type.Base<DrovaneCharacterController>();
    type.Inject<&EnemyCharacter::_effectsService>();
}

// The tag must name an eEnemyType value; any other tag falls back to ZOMBIE_NORMAL and its balance
// data. The model is looked up before the shared set-up, so parts initialized there can read it.
void EnemyCharacter::InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config) {
    const std::optional<eEnemyType> type = ParseEnum<eEnemyType>(GetTag());
    _enemyType = type.value_or(eEnemyType::ZOMBIE_NORMAL);
    _staticModel = _drovaneCharactersRepository->GetEnemyStaticModel(_enemyType);
    DrovaneCharacterController::InitializeInternal(id, config);
}

void EnemyCharacter::Tick(float deltaTime) {
    DrovaneCharacterController::Tick(deltaTime);
    // Set again on every tick, so a new factor shows at the next one. It also replaces a speed
    // that other code gave the animator.
    if (_animations)
        _animations->SetAnimatorSpeed(_effectsService->GetTimescaleFactor());
}

// The factory.

void CharacterFactory::Describe(Type<CharacterFactory>& type) {
    type.Inject<&CharacterFactory::_factory>();
    type.Inject<&CharacterFactory::_playerFactory>();
    type.Inject<&CharacterFactory::_enemyFactory>();
}

// An id that matches neither constant, the empty one included, gives the plain survival
// controller, which has no static model.
std::shared_ptr<ICharacterController> CharacterFactory::Create(const std::string& type) {
    if (type == PLAYER_CONTROLLER)
        return _playerFactory->Create();
    if (type == ENEMY_CONTROLLER)
        return _enemyFactory->Create();
    return _factory->Create();
}

// The survival character component.

void DrovaneCharacterControllerBehaviour::Describe(Type<DrovaneCharacterControllerBehaviour>& type) {
    type.Base<CharacterControllerBehaviour>();
    type.Field<&DrovaneCharacterControllerBehaviour::_weaponLeftHandGripParent>("weaponLeftHandGripParent");
    type.Field<&DrovaneCharacterControllerBehaviour::_weaponRightHandGripParent>("weaponRightHandGripParent");
    type.Field<&DrovaneCharacterControllerBehaviour::_projectileImpactPoint>("projectileImpactPoint");
}

// The balance data comes second because it reads the bound controller and writes to the parts that
// binding gathers.
void DrovaneCharacterControllerBehaviour::InitializeCharacter(std::shared_ptr<ICharacterController> character, int id) {
    CharacterControllerBehaviour::InitializeCharacter(std::move(character), id);
    ApplyGameBalanceData();
}

// The survival type is needed here: FillConfig and the controllers cast to it, and with the base
// type they would find no survival parts.
std::shared_ptr<CharacterControllerConfig> DrovaneCharacterControllerBehaviour::MakeConfig() const {
    return std::make_shared<DrovaneCharacterControllerConfig>();
}

void DrovaneCharacterControllerBehaviour::FillConfig(CharacterControllerConfig& config) {
    CharacterControllerBehaviour::FillConfig(config);
    // The component keeps these four for its own getters and for ApplyGameBalanceData. Leveling
    // and stamina go only into the config.
    _weapons = GetComponent<ICharacterWeapons>();
    _loot = GetComponent<ICharacterLoot>();
    _attributes = GetComponent<ICharacterAttributes>();
    _bars = GetComponent<CharacterBars>();
    if (auto* drovane = dynamic_cast<DrovaneCharacterControllerConfig*>(&config)) {
        drovane->weaponLeftGripParent = _weaponLeftHandGripParent.Get();
        drovane->weaponRightGripParent = _weaponRightHandGripParent.Get();
        drovane->weapons = _weapons;
        drovane->loot = _loot;
        drovane->attributes = _attributes;
        drovane->bars = _bars;
        drovane->leveling = GetComponent<IDrovanePlayerCharacterLeveling>();
        drovane->stamina = GetComponent<IDrovanePlayerCharacterStamina>();
    }
}

Vec3 DrovaneCharacterControllerBehaviour::ImpactPoint() const {
    return (_projectileImpactPoint ? *_projectileImpactPoint : GetTransform()).Position();
}

// Does nothing for a character that isn't an enemy or has no balance record. Calling it again sets
// the hit points back to the maximum and randomizes the speed anew.
void DrovaneCharacterControllerBehaviour::ApplyGameBalanceData() {
    const auto* enemy = dynamic_cast<IDrovaneEnemyCharacterController*>(_characterController.get());
    if (!enemy || !enemy->EnemyStaticModel())
        return;
    const IDrovaneEnemyStaticModel& model = *enemy->EnemyStaticModel();
    if (_navigator) {
        // Both bounds go in before RandomizeSpeed, so that it runs with this enemy's range: "1.5 -
        // 3" sets 1.5 and 3.
        _navigator->SetMinSpeed(model.MinMovementSpeed());
        _navigator->SetMaxSpeed(model.MaxMovementSpeed());
        _navigator->RandomizeSpeed();
    }
    // The bound controller already observes these attributes, so it hears of this change too; a
    // rise is ignored there.
    if (_attributes)
        _attributes->SetAttributeValue(eCharacterAttributeType::CURRENT_HP, static_cast<float>(model.MaxHP()));
    // Only the weapon held at this moment gets the damage; one taken up later isn't changed from
    // here.
    if (WeaponController* weapon = _weapons ? _weapons->CurrentWeapon() : nullptr)
        weapon->SetDamage(static_cast<float>(model.AttackDamage()));
    if (_brain)
        if (CharacterVision* vision = _brain->Vision()) {
            vision->Range = model.VisionRange();
            vision->CloseRange = model.VisionCloseRange();
            vision->Angle = model.VisionAngle();
        }
}

// Installers.

void DrovaneCharactersServicesInstaller::InstallBindings(Container& container) {
    container.Bind<CharactersSystemRepository>().As<ICharactersSystemRepository>();
    container.Bind<DrovaneCharactersRepository>().As<IDrovaneCharactersRepository>();
    // CharacterFactory has these three factories injected, so each controller type it can create
    // needs its binding here.
    container.BindFactory<DrovaneCharacterController>();
    container.BindFactory<PlayerCharacter>();
    container.BindFactory<EnemyCharacter>();
    container.Bind<CharacterFactory>().As<ICharacterFactory>();
    container.Bind<CharacterEffectsService>().As<ICharacterEffectsService>();
    container.Bind<DrovaneCharactersEventsEmitter>().As<ICharactersEventsEmitter>();
}

void DrovaneCharactersUseCasesInstaller::InstallBindings(Container& container) {
    container.Bind<CharacterAttributesUseCases>();
    container.Bind<PlayerCharacterUseCases>();
    // Bound under its own type and under the interface, so users can ask for either.
    container.Bind<SpecialCharacterUseCases>().As<SpecialCharacterUseCases, ISpecialCharacterUseCases>();
    container.Bind<MovementBehaviourFactory>();
    container.Bind<DetectionBehaviourFactory>();
    container.Bind<AttackBehaviourFactory>();
    container.Bind<DeathBehaviourFactory>();
}

// Installs the framework's character domain along with the survival services and use cases, so a
// game needs only this installer.
void DrovaneCharactersModuleInstaller::InstallBindings(Container& container) {
    CharactersDomainInstaller().InstallBindings(container);
    DrovaneCharactersServicesInstaller().InstallBindings(container);
    DrovaneCharactersUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
