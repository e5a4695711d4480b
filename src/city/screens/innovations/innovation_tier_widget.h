#pragma once

#include "city/progression/innovations/innovation_static_model.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/tree/tree_widget.h"

namespace Velkaro::Kelm {

class InnovationCategoryWidget;
class InnovationsSystem;
class InnovationsUseCases;

/// How far the player is from one tier of the tree.
class InnovationTierWidgetModel {
public:
    InnovationTierWidgetModel() = default;
    InnovationTierWidgetModel(InnovationTierStaticModel tier, const InnovationsSystem& system,
                              const InnovationsUseCases& useCases)
        : _tierStaticModel(std::move(tier)), _system(&system), _useCases(&useCases) {}

    int Tier() const { return _tierStaticModel.tier; }
    bool IsLocked() const;
    /// All that are unlocked, of whatever tier.
    int InnovationsBefore() const;
    float Progress() const;
    std::string ProgressLabel() const;

private:
    InnovationTierStaticModel _tierStaticModel;
    const InnovationsSystem* _system = nullptr;
    const InnovationsUseCases* _useCases = nullptr;
};

/// The banner before a tier that is not yet reached. It hides itself once that is.
class InnovationTierWidget : public Prototype::BaseWidgetOf<InnovationTierWidgetModel> {
public:
    static void Describe(Type<InnovationTierWidget>& type);

protected:
    void RefreshInternal() override;

private:
    Ref<Slider> _progress;
    Ref<Label> _progressLabel;
};

/// Shares its container with the tree, and puts each banner before the first row of its tier.
class InnovationTierWidgetPool : public Prototype::WidgetPool<InnovationTierWidget, InnovationTierWidgetModel> {
protected:
    void SpawnWidgetsInternal() override;
};

class InnovationsTreeWidget : public Prototype::TreeWidget {
public:
    static void Describe(Type<InnovationsTreeWidget>& type);
};

class InnovationsTreeRowWidget : public Prototype::TreeRowWidgetPool {
public:
    /// That of its first node.
    int Tier() const;
};

/// A line drawn by hand, from a node to a tier. Its images take the colour of whether that way is open.
class InnovationLineWidget : public Component {
public:
    static void Describe(Type<InnovationLineWidget>& type);

    void Refresh();

private:
    Ref<InnovationCategoryWidget> _from;
    Ref<InnovationTierWidget> _tierWidget;
    Color _unlockedColor;
    Color _lockedColor;
};

} // namespace Velkaro::Kelm
