#pragma once

#include "engine/container/injected.h"
#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Kelm {

class ProsperityUseCases;

/// Offers the prosperity rewards that a tutorial has held back.
class DefaultTutorialEventsListener final : public Core::ITutorialEventsListener {
public:
    static void Describe(Type<DefaultTutorialEventsListener>& type);

    void OnReturnToGameplay() override;

private:
    Injected<ProsperityUseCases> _prosperityUseCases;
};

} // namespace Velkaro::Kelm
