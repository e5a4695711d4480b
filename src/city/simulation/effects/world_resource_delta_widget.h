#pragma once

#include "city/simulation/effects/animation_helpers.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "kernel/fwd.h"

#include <vector>

namespace Velkaro::Kelm {

class IResourceDeltaElement;

/// The label that floats up from a zone with its gains after a turn. It returns to its pool when its animation ends.
class WorldResourceDeltaWidget : public Component, public IAnimationFinishedListener {
public:
    static void Describe(Type<WorldResourceDeltaWidget>& type);

    /// A line for each element above 0. `widgetId` is the id that it was spawned under.
    void SetData(const std::vector<std::shared_ptr<IResourceDeltaElement>>& deltas, std::string widgetId);
    void OnAnimationFinished() override;

private:
    Ref<Label> _label;
    std::string _widgetId;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
