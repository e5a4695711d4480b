#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Prototype {

class ITreeNodeWidgetModel {
public:
    virtual ~ITreeNodeWidgetModel() = default;

    virtual std::string Id() const = 0;
    /// Rows below 0 are not shown.
    virtual int Row() const = 0;
    /// The ids of the nodes that this one needs.
    virtual std::vector<std::string> Dependecies() const = 0;
    virtual bool IsNodeUnlocked() const = 0;
};

using TreeNode = std::shared_ptr<ITreeNodeWidgetModel>;
using TreeNodes = std::vector<TreeNode>;

class ITreeNodeWidgetEventsListener {
public:
    virtual ~ITreeNodeWidgetEventsListener() = default;
    virtual void OnNodeClicked(const TreeNode& model) = 0;
};

/// The base of a node's widget. `WidgetWithStates<State, StateWidget, TreeNode, ITreeNodeWidgetEventsListener>` is one.
using ITreeNodeWidget = BaseWidgetOf<TreeNode, ITreeNodeWidgetEventsListener>;

/// One row of a tree: a pool of node widgets that is itself pooled. Its `template` is a file, as the row destroys what
/// is under it whenever it is returned.
class TreeRowWidgetPool : public WidgetPool<ITreeNodeWidget, TreeNode, ITreeNodeWidgetEventsListener> {
public:
    const TreeNodes& Model() const { return _model; }
    void SetData(TreeNodes model);

protected:
    void RefreshInternal() override { RefreshWidgets(); }
    void SetListenerInternal(const Ref<ITreeNodeWidgetEventsListener>& listener) override;

private:
    TreeNodes _model;
};

/// Draws the lines between nodes, each as up to three straight pieces. Lengths are in its own object's units.
class TreeNodeLinesPool : public Component {
public:
    static void Describe(Type<TreeNodeLinesPool>& type);

    VELKARO_ENUM(ConnectorType, HorizontalThenVertical, VerticalThenHorizontal);

    /// One end of a line: the lines that meet a node are spread side by side.
    struct LineEnd {
        const ITreeNodeWidget& node;
        int total;
        int index;
    };

    /// Draws a line from a dependency to the node that needs it, in the colour of the dependency's state.
    void SetData(const LineEnd& from, const LineEnd& to);
    void UpdateState(SceneObject& segment, bool isUnlocked) const;
    void Clear();

    Ref<SceneObject> lineSegmentTemplate;
    ConnectorType connectorType = ConnectorType::HorizontalThenVertical;
    float thickness = 4;
    float linesOffset = 50;
    Color unlockedColor;
    Color lockedColor{0.5f, 0.5f, 0.5f};

private:
    Vec2 PositionOf(const ITreeNodeWidget& node) const;
    Vec2 GetConnectionPoint(const LineEnd& end) const;
    void DrawSegment(Vec2 from, Vec2 to, bool isUnlocked);

    std::vector<Ref<SceneObject>> _segments;
};

/// Nodes in rows, with a line from each node to those that need it. Its `template` is a `TreeRowWidgetPool`.
class TreeWidget : public WidgetPool<TreeRowWidgetPool, TreeNodes, ITreeNodeWidgetEventsListener> {
public:
    static void Describe(Type<TreeWidget>& type);

    /// Adds to the rows that are there: to rebuild the tree, call `DespawnWidgets` first.
    void GenerateTree(const TreeNodes& nodes);
    /// At the end of the frame, when the layout has settled.
    void RefreshLines();

protected:
    virtual void GenerateTreeInternal() {}
    /// Draws the lines that were asked for while the tree was hidden.
    void OnEnable() override;

private:
    void BuildLookup();
    Routine RedrawLines();
    void DrawLinesTo(const ITreeNodeWidget& node);

    Ref<TreeNodeLinesPool> _line;
    OrderedMap<std::string, Ref<ITreeNodeWidget>> _nodeLookup;
    bool _linesAreStale = false;
};

} // namespace Velkaro::Prototype
