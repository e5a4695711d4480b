#pragma once

#include "modules/menus/menu.h"
#include "modules/tree/tree_widget.h"

namespace Velkaro::Engine {
class Label;
class ScrollView;
} // namespace Velkaro::Engine

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Kelm {

class InnovationTierWidgetPool;
class InnovationsTreeWidget;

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
    void TickInternal(float deltaTime) override;

private:
    void OnScrollFinished();
    Routine RestoreElasticity();

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Ref<ScrollView> _scrollRect;
    Ref<Label> _innovationsAmountLabel;
    Ref<InnovationsTreeWidget> _treeWidget;
    Ref<InnovationTierWidgetPool> _tiersPool;
};

} // namespace Velkaro::Kelm
