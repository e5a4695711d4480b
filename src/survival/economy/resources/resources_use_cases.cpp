/*
 * Pays with resources, flies copies of pickups through the world, and works out the player's
 * experience and level. A spend goes to the resource's controller; a premium one is wrapped in the
 * wait-for-server popup, in the order show, spend, hide, report. Experience is sent off through
 * the flying rewards, which are given CheckLevelUp to call back. The level is computed from the
 * amount held less the part that the value cache counts as flying.
 */
#include "survival/economy/resources/resources_use_cases.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/world/ports/survival_screens.h"

#include <cmath>
#include <limits>

namespace Velkaro::Drovane {

namespace {

/// At the end of a transition, or at once when there is none to wait for.
void AfterTransition(const Sequence& transition, const Object& owner, std::function<void()> then) {
    // `then` may run before this function returns, so callers cannot count on a delay; the owner
    // is passed along only on the waiting path.
    if (transition.IsActive())
        transition.OnComplete({&owner, std::move(then)});
    else
        then();
}

} // namespace

void DrovaneResourcesUseCases::Describe(Type<DrovaneResourcesUseCases>& type) {
    type.Inject<&DrovaneResourcesUseCases::_resourcesSystem>();
    // The screens are optional: without them SpendPremium uses an empty Sequence in place of each
    // transition.
    type.InjectOptional<&DrovaneResourcesUseCases::_uiSystem>();
}

bool DrovaneResourcesUseCases::HasEnough(eResource resource, double cost) const {
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(resource);
    return controller && controller->HasEnough(cost);
}

void DrovaneResourcesUseCases::Spend(eResource resource, double cost, std::function<void(bool)> onComplete) {
    const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(resource);
    if (!controller)
        return;
    if (controller->IsPremium())
        return SpendPremium(*controller, cost, std::move(onComplete));
    // A resource that the client keeps answers at once, and shows no popup.
    controller->Spend(cost, {this, [onComplete = std::move(onComplete)](bool spent) {
                                 // Callers may pass no callback, and calling an empty
                                 // std::function throws, hence the test here and in SpendPremium.
                                 if (onComplete)
                                     onComplete(spent);
                             }});
}

void DrovaneResourcesUseCases::SpendPremium(Prototype::IResourceController& controller, double cost,
                                            std::function<void(bool)> onComplete) {
    // A shortfall is answered before the popup is shown: the controller's Spend is not called, and
    // the callback hears false within this call.
    if (!controller.HasEnough(cost)) {
        if (onComplete)
            onComplete(false);
        return;
    }
    // The lambdas hold the callback by value, because the answer and the end of the hiding may
    // come after this method has returned. The result is told only once the popup is gone, so the
    // caller's reaction does not run while it is still closing.
    const auto report = [this, onComplete = std::move(onComplete)](bool spent) {
        const Sequence hidden = _uiSystem ? _uiSystem->HideMenu(eSurvivalMenu::WaitForServerPopup) : Sequence();
        AfterTransition(hidden, *this, [onComplete, spent] {
            if (onComplete)
                onComplete(spent);
        });
    };
    // The controller is asked only when the popup has finished opening, so an immediate answer
    // cannot start hiding it halfway through.
    const Sequence shown = _uiSystem ? _uiSystem->ShowMenu(eSurvivalMenu::WaitForServerPopup) : Sequence();
    AfterTransition(shown, *this, [this, controller = Ref(&controller), cost, report] {
        if (controller)
            controller->Spend(cost, {this, report});
    });
}

void DrovaneResourcesUseCases::SendConsumableViewsFlyingInWorldSpace(eResource resource, double /*amount*/, Vec3 origin,
                                                                     Vec3 target,
                                                                     std::function<void()> /*onFragmentReached*/,
                                                                     std::function<void()> /*onComplete*/) {
    const std::shared_ptr<ConsumablesSettings> settings = ConsumablesSettings::GetSettings();
    const ConsumableSettings* pickup =
        settings ? settings->GetConsumableSettings(ConsumableTypes::ToConsumable(resource)) : nullptr;
    // Settings, entry and template may each be absent, and all three cases end in the one log line
    // below. The entry is a plain pointer got from the settings, so `settings` is held until the
    // template has been copied.
    SceneObject* view = pickup ? pickup->visual3D.Get() : nullptr;
    if (!view) {
        Log::Error("No view template is set for the resource {}, so its flight is cancelled", EnumName(resource));
        return;
    }
    SceneObject& copy = Instantiate(*view);
    copy.GetTransform().SetPosition(origin);
    copy.GetTransform().SetRotation(Quat(1, 0, 0, 0));
    // The search covers inactive children too, so a collider on a child that is switched off is
    // not missed.
    if (Collider* collider = copy.GetComponentInChildren<Collider>(Search::IncludeInactive))
        collider->SetEnabled(false);
    // Only the jump moves it: it is no pickup, and falls for nobody.
    if (auto* body = copy.GetComponent<Engine::Rigidbody>())
        body->SetKinematic(true);
    if (auto* pickup = copy.GetComponent<Consumable3D>())
        pickup->SetEnabled(false);
    // One jump, 3 high and 0.8 seconds long. The callback destroys the copy on landing; nothing
    // else here removes it.
    Tweens::Jump(copy.GetTransform(), target, VIEW_JUMP_HEIGHT, 1, VIEW_JUMP_SECONDS)
        .SetEase(Ease::OutQuad)
        .OnComplete({&copy, [object = Ref(&copy)] { Destroy(object); }});
}

void XpResourcesUseCases::Describe(Type<XpResourcesUseCases>& type) {
    // Only the resources system is required. The others may be none, and the methods that use them
    // test for that first.
    type.InjectOptional<&XpResourcesUseCases::_charactersSystem>();
    type.Inject<&XpResourcesUseCases::_resourcesSystem>();
    type.InjectOptional<&XpResourcesUseCases::_uiSystem>();
    type.InjectOptional<&XpResourcesUseCases::_flyingRewards>();
    type.InjectOptional<&XpResourcesUseCases::_valueCache>();
}

// None without a characters system, without a player, or when the player's controller is of
// another type. The shared_ptr is let go on return, so the plain pointer is good only while
// another owner keeps the controller; the callers here use it within one call and do not store it.
IDrovanePlayerCharacterController* XpResourcesUseCases::Player() const {
    const std::shared_ptr<ICharacterController> player =
        _charactersSystem ? _charactersSystem->GetPlayerCharacter() : nullptr;
    return dynamic_cast<IDrovanePlayerCharacterController*>(player.get());
}

// Without the flying rewards this does nothing, and no experience is added. CheckLevelUp is handed
// over as the first of the two callbacks; the second stays empty.
void XpResourcesUseCases::AddXPFromWorld(float amount, Vec3 position) {
    if (_flyingRewards)
        _flyingRewards->SendRewardFlyingFromWorld(eResource::xp, amount, position, [this] { CheckLevelUp(); }, {});
}

void XpResourcesUseCases::AddXPFromUI(float amount, Vec3 screenPosition) {
    if (_flyingRewards)
        _flyingRewards->SendRewardFlyingFromUI(eResource::xp, amount, screenPosition.x, screenPosition.y,
                                               [this] { CheckLevelUp(); }, {});
}

// Bars and level come before the widget, so that the redraw follows both updates. The widget is
// redrawn even when there is no player.
void XpResourcesUseCases::CheckLevelUp() {
    if (IDrovanePlayerCharacterController* player = Player()) {
        if (CharacterBars* bars = player->Bars())
            bars->Refresh();
        if (IDrovanePlayerCharacterLeveling* leveling = player->Leveling())
            leveling->RefreshLevel();
    }
    if (_uiSystem)
        _uiSystem->RefreshPlayerWidget();
}

int XpResourcesUseCases::GetCurrentXP() const {
    const Ref<Prototype::IResourceController> xp = _resourcesSystem->Find(eResource::xp);
    const double flying = _valueCache ? _valueCache->GetValue(EnumName(eResource::xp)) : 0.0;
    // With 130 held and 30.5 flying the difference is 99.5 and the result 99. The rounding has to
    // come after the subtraction: rounding 30.5 down first would give 100, a point too early.
    return static_cast<int>(std::floor((xp ? xp->Amount() : 0.0) - flying));
}

int XpResourcesUseCases::GetXPRequiredForLevel(int level) const {
    const IDrovanePlayerCharacterController* player = Player();
    if (!player)
        return 0;
    const IDrovanePlayerStaticModel* data = player->PlayerStaticModel();
    const IDrovanePlayerLevelStaticModel* record = data ? data->GetLevelStaticModel(level) : nullptr;
    // A missing record reads as the largest int, so a level without data looks out of reach rather
    // than free.
    return record ? record->NeededXp() : std::numeric_limits<int>::max();
}

// Uses GetCurrentXP, so experience in flight does not raise the level yet; without player data the
// level is 1.
int XpResourcesUseCases::CurrentLevel(const IDrovanePlayerCharacterController& player) const {
    const IDrovanePlayerStaticModel* data = player.PlayerStaticModel();
    return data ? data->GetLevelByExperience(GetCurrentXP()) : 1;
}

float XpResourcesUseCases::GetMinXP() const {
    const IDrovanePlayerCharacterController* player = Player();
    return player ? static_cast<float>(GetXPRequiredForLevel(CurrentLevel(*player))) : 0;
}

// The upper end is what the next level needs, so at level 3 it asks for level 4. Where
// GetXPRequiredForLevel gives the largest int, the float is rounded up to 2147483648, which no
// longer fits an int if cast back.
float XpResourcesUseCases::GetMaxXP() const {
    const IDrovanePlayerCharacterController* player = Player();
    return player ? static_cast<float>(GetXPRequiredForLevel(CurrentLevel(*player) + 1)) : 0;
}

// Does not call CheckLevelUp itself; a caller that wants level, bars and widget brought up to date
// calls that next.
void XpResourcesUseCases::ResetXP() {
    if (const Ref<Prototype::IResourceController> xp = _resourcesSystem->Find(eResource::xp))
        xp->Set(0);
}

} // namespace Velkaro::Drovane
