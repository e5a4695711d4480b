/*
 * Shows the prizes drawn from chests and spins, as icons in a grid or as characters in front of a
 * preview camera. OpenChest and LaunchSpin only start a draw; the prizes come back as an event on
 * the message bus, and AssociatePrizes picks a creation function by prize type. That function
 * copies a view template, hands it the prize through Setup and records the copy. PostHide destroys
 * the recorded copies, so each showing starts empty.
 */
#include "template_game/gacha/example_gacha_menu.h"

#include "engine/assets/assets.h"
#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "presentation/ui/ui_animations.h"
#include "server/catalogue/prize_calls.h"
#include "systems/chests/chest_system.h"
#include "systems/spins/gacha_spin_system.h"

namespace Velkaro::TemplateGame {

namespace {

constexpr float AnimationSeconds = 0.2f;
// The vertical offset from which the menu slides in to 0, and to which it slides out again.
constexpr float AnimationHeight = -200;

} // namespace

void GachaPrizeView::Describe(Type<GachaPrizeView>&) {}

// Reads the stored model, so Setup has to assign it before calling this. The three steps are
// supplied by the derived views.
void GachaPrizeView::Show() {
    SetupJson();
    SetupValue();
    SetupHighlitght();
}

void IconGachaView::Describe(Type<IconGachaView>& type) {
    type.Base<GachaPrizeView>();
    type.Field<&IconGachaView::imgHolder>("imgHolder");
    type.Field<&IconGachaView::icon>("icon");
    type.Field<&IconGachaView::highlightColor>("highlightColor");
    type.Field<&IconGachaView::valueText>("valueText");
}

void IconGachaView::Setup(const Core::GachaPrizesModel& prize) {
    model = prize;
    Show();
}

void IconGachaView::SetupJson() {
    // The icon has its own template, named by a suffix: json "Gold" loads "GoldIcon".
    const std::string path = model.json + "Icon";
    const SceneObject* visual = Assets::TryLoadTemplate(path);
    if (!visual) {
        Log::Error("Unable to load {} from resources", path);
        // Leaves the holder's sprite as it was. Show still carries on with the value and the
        // highlight.
        return;
    }
    // The sprite is read directly from the template, which is never instantiated. A template
    // without an image clears the holder's sprite.
    const Ref<Image> image = visual->GetComponent<Image>();
    icon = image ? image->GetSprite() : nullptr;
    imgHolder->SetSprite(icon);
}

void IconGachaView::SetupValue() {
    valueText->SetText(std::to_string(model.value));
}

void IconGachaView::SetupHighlitght() {
    // The colour is only ever set, not reset. That is enough because each prize gets a fresh copy
    // of the view.
    if (model.highlight)
        imgHolder->SetColor(highlightColor);
}

void CharacterGachaView::Describe(Type<CharacterGachaView>& type) {
    type.Base<GachaPrizeView>();
}

void CharacterGachaView::Setup(const Core::GachaPrizesModel& prize) {
    model = prize;
    Show();
}

void CharacterGachaView::SetupJson() {
    // Unlike the icon view, this uses json as the full path, with no suffix.
    const SceneObject* visual = Assets::TryLoadTemplate(model.json);
    if (!visual) {
        Log::Error("Unable to find {} in resources", model.json);
        return;
    }
    // The character is created under this view's own object, so it goes when the view is
    // destroyed.
    characterObject = &Instantiate(*visual, &Owner(), Keep::LocalPose);
}

void ExampleGachaMenu::Describe(Type<ExampleGachaMenu>& type) {
    type.Base<Core::Menu>();
    // The quoted names are the registered ones and differ from the members, which carry an
    // underscore; renaming a member must leave the string alone.
    type.Field<&ExampleGachaMenu::_iconsGrid>("iconsGrid");
    type.Field<&ExampleGachaMenu::_previewCamera>("previewCamera");
    type.Field<&ExampleGachaMenu::_characterPlaceHolder>("characterPlaceHolder");
    type.Field<&ExampleGachaMenu::_iconGachaView>("iconGachaView");
    type.Field<&ExampleGachaMenu::_characterGachaView>("characterGachaView");
    type.Field<&ExampleGachaMenu::_prizes>("prizes");
    type.Inject<&ExampleGachaMenu::_messageBus>();
    type.Inject<&ExampleGachaMenu::_gameDynamicModel>();
    type.Inject<&ExampleGachaMenu::_gameStaticModel>();
    type.Operation<&ExampleGachaMenu::OpenChest>("OpenChest");
    type.Operation<&ExampleGachaMenu::LaunchSpin>("LaunchSpin");
}

void ExampleGachaMenu::InitializeInternal() {
    // A new prize type needs an entry here and a matching creation function; without one its
    // prizes are skipped. The table is filled before the subscription, so no event can find it
    // empty.
    _creationFunctions = {{Core::GachaType::RESOURCES, &ExampleGachaMenu::CreateIconGachaView},
                          {Core::GachaType::CHARACTERS, &ExampleGachaMenu::CreateCharacterGachaView}};
    _iconsCreated.clear();
    if (_previewCamera)
        _previewCamera->SetEnabled(false);
    _messageBus->Subscribe<Core::EventGachaCallSuccessful>({this, &ExampleGachaMenu::OnPrizesDrawn});
}

void ExampleGachaMenu::DisposeInternal() {
    _messageBus->UnSubscribe<Core::EventGachaCallSuccessful>({this, &ExampleGachaMenu::OnPrizesDrawn});
}

void ExampleGachaMenu::OnPrizesDrawn(const Core::EventGachaCallSuccessful& event) {
    AssociatePrizes(event.prizes);
}

void ExampleGachaMenu::OpenChest() {
    // Kept in a local variable because the chosen id below is a reference into it.
    const auto chests = _gameDynamicModel->PlayerChests();
    if (chests.empty())
        return Log::Warning("The player has no chest to open");
    // A chest is kept in the inventory under its own id, which is also the index that it is removed by once open.
    // The prizes arrive through the bus, as those of any chest do.
    const std::string& chosen = chests.front();
    Scenes::Active().GetContainer().Resolve<Core::ChestSystem>().OpenInstantly(
        chosen, chosen, [](const std::vector<Core::GachaPrizesModel>&) {},
        [](int code) { Log::Warning("The chest did not open: {}", code); });
}

void ExampleGachaMenu::LaunchSpin() {
    const auto spins = _gameStaticModel->GachaSpins();
    if (spins.empty())
        return Log::Warning("The game has no spin");
    // Takes the first spin listed. The success callback is empty because the prizes reach
    // OnPrizesDrawn through the bus.
    Scenes::Active().GetContainer().Resolve<Core::Gachas::GachaSpinSystem>().LaunchSpin(
        spins.front(), [](const std::vector<Core::GachaPrizesModel>&) {},
        [](int code) { Log::Warning("The spin was refused: {}", code); });
}

void ExampleGachaMenu::AssociatePrizes(const std::vector<Core::GachaPrizesModel>& prizes) {
    for (const Core::GachaPrizesModel& prize : prizes) {
        const auto creation = _creationFunctions.find(prize.GetType());
        // An unknown type skips that prize only: of three prizes with the second unknown, the
        // first and third are still shown.
        if (creation == _creationFunctions.end()) {
            Log::Warning("The prize menu has no view for a prize of type {}; it is left out", prize.type);
            continue;
        }
        (this->*creation->second)(prize);
    }
}

void ExampleGachaMenu::CreateIconGachaView(const Core::GachaPrizesModel& prize) {
    SceneObject& view = Instantiate(_iconGachaView->Owner(), &*_iconsGrid, Keep::LocalPose);
    // A copy inherits the template's inactive state, so it is switched on here and the template
    // itself can stay hidden.
    view.SetActive(true);
    Ref<IconGachaView>(view.GetComponent<IconGachaView>())->Setup(prize);
    _iconsCreated.emplace_back(&view);
}

void ExampleGachaMenu::CreateCharacterGachaView(const Core::GachaPrizesModel& prize) {
    SceneObject& view = Instantiate(_characterGachaView->Owner(), &*_characterPlaceHolder, Keep::LocalPose);
    view.SetActive(true);
    Ref<CharacterGachaView>(view.GetComponent<CharacterGachaView>())->Setup(prize);
    // Kept apart from the icons, since characters are placed under the placeholder and not in the
    // grid; PostHide empties both lists.
    _createdCharacters.emplace_back(&view);
}

// The preview camera is optional, and is enabled only from here until PostHide.
void ExampleGachaMenu::PreShow() {
    if (_previewCamera)
        _previewCamera->SetEnabled(true);
}

void ExampleGachaMenu::PostHide() {
    if (_previewCamera)
        _previewCamera->SetEnabled(false);
    DestroyAll(_createdCharacters);
    DestroyAll(_iconsCreated);
}

void ExampleGachaMenu::DestroyAll(std::vector<Ref<SceneObject>>& objects) {
    // An entry may already be null if its object was destroyed elsewhere, for instance together
    // with its parent.
    for (const Ref<SceneObject>& object : objects)
        if (object) {
            // Detached first, so the grid or the placeholder no longer counts the object as a
            // child when Destroy is called.
            object->SetParent(nullptr, Keep::LocalPose);
            Destroy(object);
        }
    // Drops the references, so that the next hide does not go over destroyed objects.
    objects.clear();
}

Sequence ExampleGachaMenu::ShowInternal() {
    return Core::UIAnimations::AppearVertical(*Ref(GetComponent<CanvasGroup>()), AnimationHeight, 0, AnimationSeconds);
}

// Mirrors ShowInternal: the same offsets in reverse, from 0 to -200 in 0.2 seconds.
Sequence ExampleGachaMenu::HideInternal() {
    return Core::UIAnimations::DisappearVertical(*Ref(GetComponent<CanvasGroup>()), 0, AnimationHeight,
                                                 AnimationSeconds);
}

// The instant variants change only the group's alpha and do not move the menu.
void ExampleGachaMenu::ShowInstantlyInternal() {
    Group().SetAlpha(1);
}

void ExampleGachaMenu::HideInstantlyInternal() {
    Group().SetAlpha(0);
}

} // namespace Velkaro::TemplateGame
