#pragma once

#include "presentation/ui/filtered_input_module.h"
#include "tests/engine/support/test_finger.h"
#include "tests/server/support/client_engine.h"

namespace Velkaro::Testing {

/// A client with a scripted server that knows the presentation classes, and has a finger.
class PresentationEngine : public ScriptedEngine {
public:
    explicit PresentationEngine(ClientSetup clientSetup = {});

    /// From the active scene's container.
    template <class T>
    T& InScene() {
        return Scenes::Active().GetContainer().Resolve<T>();
    }
    Core::FilteredInputModule& Filter() { return InScene<Core::FilteredInputModule>(); }

    /// Counts the times that the signal comes from now on.
    template <class... Args>
    const int& Count(Signal<Args...>& signal) {
        int& count = _counts.emplace_back();
        signal.Add({this, [&count](Args...) { ++count; }});
        return count;
    }

    TestFinger finger{*this};

private:
    std::deque<int> _counts;
};

} // namespace Velkaro::Testing
