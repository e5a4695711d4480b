#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Prototype {

/// A mark that shows while a condition holds for its id.
class AlertWidget : public Component {
public:
    static void Describe(Type<AlertWidget>& type);

    using Condition = Delegate<bool(const std::string& id)>;

    const std::string& Id() const { return _id; }
    void SetCondition(Condition condition) { _condition = std::move(condition); }
    /// Does nothing without a condition.
    void CheckCondition();
    void Activate() { SetShown(true); }
    void Deactivate() { SetShown(false); }

private:
    void SetShown(bool shown);

    std::string _id;
    std::vector<Ref<SceneObject>> _sceneObjects;
    Condition _condition;
};

} // namespace Velkaro::Prototype
