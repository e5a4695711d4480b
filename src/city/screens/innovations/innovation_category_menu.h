#pragma once

#include "city/screens/innovations/innovation_ui_model.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Kelm {

class InnovationsUseCases;

/// One category, with its innovations in the order in which they are bought.
class InnovationCategoryMenuModel {
public:
    InnovationCategoryMenuModel(const InnovationsSystem& system, const InnovationsUseCases& useCases,
                                std::string categoryId);

    const std::string& Id() const { return _id; }
    std::string Name() const;
    std::string Description() const;
    bool IsUnlocked() const;
    bool IsAtMax() const;
    const InnovationUIModel& CurrentUnlockedInnovation() const { return InnovationUIModel::CurrentOf(_innovations); }
    /// The first that is locked, or else the last.
    const InnovationUIModel& NextInnovation() const;
    std::vector<InnovationUIModel> UnlockedInnovations() const { return Select(true); }
    std::vector<InnovationUIModel> LockedInnovations() const { return Select(false); }

private:
    std::vector<InnovationUIModel> Select(bool unlocked) const;

    const InnovationsUseCases& _useCases;
    std::string _id;
    std::vector<InnovationUIModel> _innovations;
};

/// One line of the category menu. The frame and the effect are optional.
class InnovationInfoWidget : public Prototype::BaseWidgetOf<InnovationUIModel> {
public:
    static void Describe(Type<InnovationInfoWidget>& type);

    void SetSelected(bool selected);
    void PlayUnlockFX();

protected:
    void InitializeInternal() override;
    void SetDataInternal(const InnovationUIModel& model) override;

private:
    Ref<Label> _orderLabel;
    Ref<Label> _description;
    Ref<SceneObject> _selectedFrame;
    Ref<SceneObject> _unlockFx;
    Injected<BonusesUIService> _bonuses;
};

class InnovationInfoWidgetsPool : public Prototype::WidgetPool<InnovationInfoWidget, InnovationUIModel> {};

class InnovationsUseCases;
class UISystem;

/// A category in detail: what is bought, what is still to buy, and a button for the next.
class InnovationCategoryMenu : public Prototype::Menu {
public:
    static void Describe(Type<InnovationCategoryMenu>& type);

    void SetData(std::string categoryId);
    /// Throws before `SetData`.
    const InnovationCategoryMenuModel& Model() const { return _model.value(); }
    void Refresh() override;
    /// Does nothing unless that innovation is among the bought ones.
    void PlayUnlockFX(std::string_view innovationId);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnBuyClicked();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Image> _icon;
    Ref<Image> _lockedIcon;
    Ref<Prototype::BuyButton> _buyButton;
    Ref<SceneObject> _maxTab;
    Ref<InnovationInfoWidgetsPool> _unlockedInnovations;
    Ref<InnovationInfoWidgetsPool> _lockedInnovations;
    std::optional<InnovationCategoryMenuModel> _model;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<UISystem> _uiSystem;
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<InnovationsUIService> _icons;
};

} // namespace Velkaro::Kelm
