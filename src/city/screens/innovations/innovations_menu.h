#pragma once

#include "city/screens/innovations/innovation_tier_widget.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

class InnovationsSystem;
class InnovationsUseCases;

/// A node for each category and a banner for each tier, both in the order in which the data first names them.
struct InnovationsMenuModel {
    InnovationsMenuModel(const InnovationsSystem& system, const InnovationsUseCases& useCases);

    Prototype::TreeNodes nodes;
    std::vector<InnovationTierWidgetModel> tiers;
};

/// The innovation tree, rebuilt at each show. A tap on a node buys the entry innovation of its category.
class InnovationsMenu : public Prototype::Menu, public Prototype::ITreeNodeWidgetEventsListener {
public:
    static void Describe(Type<InnovationsMenu>& type);

    void Refresh() override;
    /// Glides the row that holds the innovation to the middle of the view, if there is one.
    void ScrollTo(std::string_view innovationId);
    void OnNodeClicked(const Prototype::TreeNode& node) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void MatchTitlesOfEachRow();
    void TickInternal(float deltaTime) override;

private:
    std::string InnovationsPointAmount() const;
    Prototype::TreeRowWidgetPool* FindRow(std::string_view innovationId) const;
    void OnScrollFinished();
    Routine RestoreElasticity();

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Ref<ScrollView> _scrollRect;
    Ref<Label> _innovationsAmountLabel;
    Ref<InnovationsTreeWidget> _treeWidget;
    Ref<InnovationTierWidgetPool> _tiersPool;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<InnovationsSystem> _innovationsSystem;
};

} // namespace Velkaro::Kelm
