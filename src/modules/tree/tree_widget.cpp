/*
 * Lays nodes out in rows and draws a line from each dependency to the nodes that need it.
 * GenerateTree groups the nodes by row, spawns a pooled row for each group and asks for the lines.
 * These are drawn by a routine at the end of the frame, from a lookup of the node widgets by id.
 * The lines pool turns each pair of nodes into straight pieces and remembers them, so that they
 * can be destroyed before the next drawing.
 */
#include "modules/tree/tree_widget.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <map>

namespace Velkaro::Prototype {
namespace {

/// Shorter than this is no length at all.
constexpr float Tolerance = 0.1f;

int IndexOf(const std::vector<std::string>& ids, const std::string& id) {
    return static_cast<int>(std::ranges::find(ids, id) - ids.begin());
}

} // namespace

void TreeRowWidgetPool::SetData(TreeNodes model) {
    _model = std::move(model);
    DespawnWidgets();
    SpawnWidgets(_model);
}

void TreeRowWidgetPool::SetListenerInternal(const Ref<ITreeNodeWidgetEventsListener>& listener) {
    for (ITreeNodeWidget* node : Widgets())
        node->SetListener(listener);
}

void TreeNodeLinesPool::Describe(Type<TreeNodeLinesPool>& type) {
    type.Field<&TreeNodeLinesPool::lineSegmentTemplate>("lineSegmentTemplate");
    type.Field<&TreeNodeLinesPool::connectorType>("connectorType");
    type.Field<&TreeNodeLinesPool::thickness>("thickness");
    type.Field<&TreeNodeLinesPool::linesOffset>("linesOffset");
    type.Field<&TreeNodeLinesPool::unlockedColor>("unlockedColor");
    type.Field<&TreeNodeLinesPool::lockedColor>("lockedColor");
}

void TreeNodeLinesPool::SetData(const LineEnd& from, const LineEnd& to) {
    if (!lineSegmentTemplate)
        return;
    Vec2 start = GetConnectionPoint(from);
    Vec2 end = GetConnectionPoint(to);
    // Nodes in one column get a straight line where possible: an end with a single line moves to
    // the x of the other, spread end. If both ends are shared, their offsets stay and the line
    // bends.
    if (std::abs(PositionOf(from.node).x - PositionOf(to.node).x) < Tolerance) {
        if (to.total == 1)
            end.x = start.x;
        else if (from.total == 1)
            start.x = end.x;
    }

    // From (0, 0) to (100, -200), the horizontal kind turns at (50, 0) and (50, -200). The
    // vertical kind turns at y = -100 between neighbouring rows and at y = -160 when rows are
    // skipped.
    Vec2 firstElbow = start;
    Vec2 secondElbow = end;
    if (connectorType == ConnectorType::HorizontalThenVertical) {
        firstElbow.x = secondElbow.x = (start.x + end.x) / 2;
    } else {
        // A line that skips rows turns late, so as not to run through the nodes between.
        const bool neighbours = std::abs(from.node.Model()->Row() - to.node.Model()->Row()) == 1;
        firstElbow.y = secondElbow.y = Lerp(start.y, end.y, neighbours ? 0.5f : 0.8f);
    }

    const bool isUnlocked = from.node.Model()->IsNodeUnlocked();
    DrawSegment(start, firstElbow, isUnlocked);
    DrawSegment(firstElbow, secondElbow, isUnlocked);
    DrawSegment(secondElbow, end, isUnlocked);
}

void TreeNodeLinesPool::UpdateState(SceneObject& segment, bool isUnlocked) const {
    if (auto* image = segment.GetComponent<Image>())
        image->SetColor(isUnlocked ? unlockedColor : lockedColor);
}

void TreeNodeLinesPool::Clear() {
    // The list is emptied before the segments in it are destroyed.
    for (const Ref<SceneObject>& segment : std::exchange(_segments, {}))
        Destroy(segment);
}

Vec2 TreeNodeLinesPool::PositionOf(const ITreeNodeWidget& node) const {
    return GetTransform().InverseTransformPoint(node.GetTransform().Position());
}

Vec2 TreeNodeLinesPool::GetConnectionPoint(const LineEnd& end) const {
    // Centres the lines on the node: three lines get places -1, 0 and 1, and two get -0.5 and 0.5,
    // which at an offset of 50 is -25 and 25.
    const float place = end.total < 2 ? 0 : static_cast<float>(end.index) - static_cast<float>(end.total - 1) / 2;
    return PositionOf(end.node) + Vec2(linesOffset * place, 0);
}

void TreeNodeLinesPool::DrawSegment(Vec2 from, Vec2 to, bool isUnlocked) {
    const Vec2 span = glm::abs(to - from);
    const float length = glm::length(span);
    // A straight line leaves pieces of no length at its elbows, which are dropped here.
    if (length < Tolerance)
        return;
    SceneObject& segment = Instantiate(*lineSegmentTemplate, &Owner());
    segment.SetActive(true);
    // The extra thickness closes the elbows.
    RectTransform& rect = RectTransform::Of(segment);
    // The elbows share an x or a y, so a piece runs along one axis, and the larger span tells
    // which: 100 across at thickness 4 gives 104 by 4.
    rect.SetSizeDelta(span.x > span.y ? Vec2(length + thickness, thickness) : Vec2(thickness, length + thickness));
    rect.SetLocalPosition({(from + to) / 2.0f, 0});
    UpdateState(segment, isUnlocked);
    _segments.emplace_back(&segment);
}

void TreeWidget::Describe(Type<TreeWidget>& type) {
    type.Base<WidgetPoolBase>();
    type.Field<&TreeWidget::_line>("line");
}

void TreeWidget::GenerateTree(const TreeNodes& nodes) {
    if (nodes.empty())
        return;
    // The map sorts the rows, so they are spawned in ascending order, and nodes keep their given
    // order within a row. Unused numbers leave no gap: rows 0 and 2 make two row widgets.
    std::map<int, TreeNodes> rows;
    for (const TreeNode& node : nodes)
        if (node && node->Row() >= 0)
            rows[node->Row()].push_back(node);
    for (const auto& [number, row] : rows)
        SpawnWidget(row).Refresh();
    BuildLookup();
    RefreshLines();
    GenerateTreeInternal();
}

void TreeWidget::RefreshLines() {
    // Set before the check, so that a hidden tree remembers the request until OnEnable.
    _linesAreStale = true;
    if (!Owner().IsActiveInHierarchy())
        return;
    StartRoutine(RedrawLines());
}

void TreeWidget::OnEnable() {
    if (_linesAreStale)
        RefreshLines();
}

void TreeWidget::BuildLookup() {
    _nodeLookup.clear();
    // If two widgets have the same id, the first one found stays in the lookup.
    for (TreeRowWidgetPool* row : Widgets())
        for (ITreeNodeWidget* node : row->Widgets())
            if (node->HasModel())
                _nodeLookup.try_emplace(node->Model()->Id(), node);
}

Routine TreeWidget::RedrawLines() {
    co_await EndOfFrame();
    // Several requests in one frame start several routines; the first to get here takes the flag
    // and draws, and the others return.
    if (!std::exchange(_linesAreStale, false))
        co_return;
    _line->Clear();
    // The rows may have been returned since the lookup was built.
    BuildLookup();
    for (const auto& [id, node] : _nodeLookup)
        DrawLinesTo(*node);
}

void TreeWidget::DrawLinesTo(const ITreeNodeWidget& node) {
    const std::vector<std::string> dependencies = node.Model()->Dependecies();
    for (const std::string& dependency : dependencies) {
        // A dependency with no widget in the tree, such as one in a row below 0, gets no line.
        const Ref<ITreeNodeWidget> from = ValueOr(_nodeLookup, dependency);
        if (!from)
            continue;
        // Every dependent builds this list in the same lookup order, so each finds its own place
        // in it. If B and C need A, their lines leave A as 0 of 2 and 1 of 2.
        std::vector<std::string> dependents;
        for (const auto& [id, other] : _nodeLookup)
            if (std::ranges::count(other->Model()->Dependecies(), dependency) > 0)
                dependents.push_back(id);
        _line->SetData({*from, static_cast<int>(dependents.size()), IndexOf(dependents, node.Model()->Id())},
                       {node, static_cast<int>(dependencies.size()), IndexOf(dependencies, dependency)});
    }
}

} // namespace Velkaro::Prototype
