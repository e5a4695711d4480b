#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "model/records/prize_records.h"
#include "presentation/ui/menu.h"

namespace Velkaro::Core {
class ChestSystem;
class IGameDynamicModel;
class IGameStaticModel;
class IMessageBus;
namespace Gachas {
class GachaSpinSystem;
}
struct EventGachaCallSuccessful;
} // namespace Velkaro::Core

namespace Velkaro::TemplateGame {

/// Shows one prize of a draw; each kind of prize has its own.
class GachaPrizeView : public Component {
public:
    static void Describe(Type<GachaPrizeView>& type);

    virtual void Setup(const Core::GachaPrizesModel& prize) = 0;
    void Show();
    const Core::GachaPrizesModel& Model() const { return model; }

protected:
    virtual void SetupJson() = 0;
    virtual void SetupValue() = 0;
    virtual void SetupHighlitght() = 0;

    Core::GachaPrizesModel model;
};

/// A resource prize: its icon, tinted when highlighted, and its amount.
class IconGachaView final : public GachaPrizeView {
public:
    static void Describe(Type<IconGachaView>& type);

    void Setup(const Core::GachaPrizesModel& prize) override;

private:
    void SetupJson() override;
    void SetupValue() override;
    void SetupHighlitght() override;

    Ref<Image> imgHolder;
    std::shared_ptr<Sprite> icon;
    Color highlightColor{1, 0.85f, 0.3f, 1};
    Ref<Label> valueText;
};

/// A character prize, seen through the preview camera.
class CharacterGachaView final : public GachaPrizeView {
public:
    static void Describe(Type<CharacterGachaView>& type);

    void Setup(const Core::GachaPrizesModel& prize) override;
    const Ref<SceneObject>& CharacterObject() const { return characterObject; }

private:
    void SetupJson() override;
    void SetupValue() override {}
    void SetupHighlitght() override {}

    Ref<SceneObject> characterObject;
};

/// The prizes of a chest or a spin. Their views live until the menu is next hidden.
class ExampleGachaMenu final : public Core::Menu {
public:
    static void Describe(Type<ExampleGachaMenu>& type);

    /// A prize of a kind without a view is logged and skipped.
    void AssociatePrizes(const std::vector<Core::GachaPrizesModel>& prizes);
    const std::vector<Ref<SceneObject>>& IconsCreated() const { return _iconsCreated; }
    const std::vector<Ref<SceneObject>>& CharactersCreated() const { return _createdCharacters; }

    // What the menu offers to draw from: the player's first chest, opened at once, and the first spin.
    void OpenChest();
    void LaunchSpin();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PostHide() override;
    Sequence ShowInternal() override;
    Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

    void CreateIconGachaView(const Core::GachaPrizesModel& prize);
    void CreateCharacterGachaView(const Core::GachaPrizesModel& prize);
    void OnPrizesDrawn(const Core::EventGachaCallSuccessful& event);
    static void DestroyAll(std::vector<Ref<SceneObject>>& objects);

    Ref<SceneObject> _iconsGrid;
    Ref<Camera> _previewCamera;
    Ref<SceneObject> _characterPlaceHolder;
    Ref<IconGachaView> _iconGachaView;
    Ref<CharacterGachaView> _characterGachaView;
    std::vector<Core::GachaPrizesModel> _prizes;
    std::map<Core::GachaType, void (ExampleGachaMenu::*)(const Core::GachaPrizesModel&)> _creationFunctions;
    std::vector<Ref<SceneObject>> _iconsCreated;
    std::vector<Ref<SceneObject>> _createdCharacters;
    Injected<Core::IMessageBus> _messageBus;
    Injected<Core::IGameDynamicModel> _gameDynamicModel;
    Injected<Core::IGameStaticModel> _gameStaticModel;
};

} // namespace Velkaro::TemplateGame
