/*
 * Fills a tree node's button with the node's id and passes its clicks to the listener, if there is
 * one.
 */
#include "modules/tree/sample_tree.h"

#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Velkaro::Prototype {

void TestTreeNodeWidget::Describe(Type<TestTreeNodeWidget>& type) {
    type.Field<&TestTreeNodeWidget::_title>("title");
    type.Field<&TestTreeNodeWidget::_button>("button");
}

// Without a model the title is emptied, so no earlier id stays on show.
void TestTreeNodeWidget::SetDataInternal(const TreeNode& model) {
    _title->SetText(model ? model->Id() : "");
}

void TestTreeNodeWidget::SubscribeToEventsInternal() {
    _button->onClick.Add({this, &TestTreeNodeWidget::OnClicked});
}

// Takes the same object and method as Add.
void TestTreeNodeWidget::UnSubscribeToEventsInternal() {
    _button->onClick.Remove({this, &TestTreeNodeWidget::OnClicked});
}

void TestTreeNodeWidget::OnClicked() {
    if (Listener())
        Listener()->OnNodeClicked(Model());
}

} // namespace Velkaro::Prototype
