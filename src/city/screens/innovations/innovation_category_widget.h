#pragma once

#include "city/screens/innovations/innovation_ui_model.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/tree/tree_widget.h"
#include "modules/widgets/state_widgets.h"

namespace Velkaro::Kelm {

class InnovationsUseCases;

/// A node of the innovation tree: one category. It reads the live state whenever it is asked.
class InnovationCategoryWidgetModel : public Prototype::ITreeNodeWidgetModel {
public:
    VELKARO_ENUM(eState, LOCKED, UNLOCKED, MAX);

    InnovationCategoryWidgetModel(const InnovationsSystem& system, const InnovationsUseCases& useCases,
                                  std::string category);

    /// The category behind a node of the innovation tree. Throws for any other node.
    static const InnovationCategoryWidgetModel& Of(const Prototype::TreeNode& node);

    std::string Id() const override { return _id; }
    /// The length of the longest chain of requirements below it.
    int Row() const override { return _row; }
    std::vector<std::string> Dependecies() const override { return First().StaticModel().requirements; }
    bool IsNodeUnlocked() const override { return GetState() != eState::LOCKED && Progress() > 0; }

    int Tier() const { return First().StaticModel().tier; }
    const std::vector<InnovationUIModel>& Innovations() const { return _innovations; }
    std::string Name() const;
    /// The share of its innovations that are unlocked.
    float Progress() const;
    std::shared_ptr<Sprite> GetIcon(const InnovationsUIService& icons) const {
        return InnovationUIModel::CurrentOf(_innovations).Icon(icons);
    }
    std::string GetDescription(const BonusesUIService& bonuses) const { return First().Description(bonuses); }
    eState GetState() const;
    // Both of the entry innovation, which is what a tap on the node buys.
    bool CanUnlock() const;
    double Price() const { return First().StaticModel().price; }

private:
    const InnovationUIModel& First() const { return _innovations.front(); }

    const InnovationsUseCases& _useCases;
    std::string _id;
    std::vector<InnovationUIModel> _innovations;
    int _row;
};

/// A node's name, icon and description, in the look of one state.
class InnovationCategoryBaseState
    : public Prototype::StateWidget<InnovationCategoryWidgetModel::eState, Prototype::TreeNode,
                                    Prototype::ITreeNodeWidgetEventsListener> {
public:
    static void Describe(Type<InnovationCategoryBaseState>& type);

    using eState = InnovationCategoryWidgetModel::eState;

protected:
    const InnovationCategoryWidgetModel& Category() const { return InnovationCategoryWidgetModel::Of(Model()); }
    void RefreshInternal() override;

private:
    Ref<Label> _title;
    Ref<Image> _icon;
    Ref<Label> _label;
    Injected<InnovationsUIService> _icons;
    Injected<BonusesUIService> _bonuses;
};

class InnovationCategoryLockedState : public InnovationCategoryBaseState {
public:
    static void Describe(Type<InnovationCategoryLockedState>& type);

    eState State() const override { return eState::LOCKED; }
};

/// Adds the price, and a call to action while the node can be bought.
class InnovationCategoryUnlockedState : public InnovationCategoryBaseState {
public:
    static void Describe(Type<InnovationCategoryUnlockedState>& type);

    eState State() const override { return eState::UNLOCKED; }

protected:
    void RefreshInternal() override;

private:
    Ref<SceneObject> _cta;
    Ref<Label> _price;
};

class InnovationCategoryMaxState : public InnovationCategoryBaseState {
public:
    static void Describe(Type<InnovationCategoryMaxState>& type);

    eState State() const override { return eState::MAX; }
};

/// A node as drawn. It is a button exactly while its category's entry innovation can be bought.
class InnovationCategoryWidget
    : public Prototype::WidgetWithStates<InnovationCategoryWidgetModel::eState, InnovationCategoryBaseState,
                                         Prototype::TreeNode, Prototype::ITreeNodeWidgetEventsListener> {
public:
    static void Describe(Type<InnovationCategoryWidget>& type);

    /// Names its object after the category. Another kind of node leaves it without a model.
    void SetData(Prototype::TreeNode model) override;
    const InnovationCategoryWidgetModel& Category() const { return InnovationCategoryWidgetModel::Of(Model()); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void RefreshInternal() override;
    InnovationCategoryWidgetModel::eState GetCurrentState() const override { return Category().GetState(); }

private:
    void OnClicked();

    Ref<Prototype::BasicButton> _button;
    Ref<UIParticleEmitter> _unlockFx;
};

} // namespace Velkaro::Kelm
