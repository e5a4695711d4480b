#pragma once

#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Kelm {

/// Offers the prosperity rewards that a tutorial has held back.
class DefaultTutorialEventsListener final : public Core::ITutorialEventsListener {
public:
    void OnReturnToGameplay() override;
};

} // namespace Velkaro::Kelm
