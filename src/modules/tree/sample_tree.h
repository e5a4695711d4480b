/*
 * Fills in the tree's interfaces with a model that holds plain values and a widget that has a
 * title and a button. The tree reads the model's row and dependencies to place the node and draw
 * its lines; the widget reads its id.
 */
#pragma once

#include "engine/ui/fwd.h"
#include "modules/tree/tree_widget.h"

// The smallest tree that works, as a pattern for real ones.

namespace Velkaro::Prototype {

// The values are set once, in the constructor, and have no setters.
class TestTreeNodeWidgetModel : public ITreeNodeWidgetModel {
public:
    TestTreeNodeWidgetModel(std::string id, int row, bool isEnabled, std::vector<std::string> dependencies)
        : _id(std::move(id)), _row(row), _isEnabled(isEnabled), _dependencies(std::move(dependencies)) {}

    std::string Id() const override { return _id; }
    int Row() const override { return _row; }
    std::vector<std::string> Dependecies() const override { return _dependencies; }
    bool IsNodeUnlocked() const override { return _isEnabled; }

private:
    std::string _id;
    int _row;
    bool _isEnabled;
    std::vector<std::string> _dependencies;
};

/// Shows a node's id on a button.
class TestTreeNodeWidget : public ITreeNodeWidget {
public:
    static void Describe(Type<TestTreeNodeWidget>& type);

protected:
    void SetDataInternal(const TreeNode& model) override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnClicked();

    Ref<Label> _title;
    Ref<Button> _button;
};

// These add nothing to their bases, but give the sample type names of its own.
class TestTreeRowWidgetPool : public TreeRowWidgetPool {};
class TestTreeWidget : public TreeWidget {};

} // namespace Velkaro::Prototype
