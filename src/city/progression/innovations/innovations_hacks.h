#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

class GameStaticModel;

class InnovationsSystem;
class InnovationsUseCases;

/// Developer commands for the innovation tree.
class InnovationsHacks : public Component {
public:
    static void Describe(Type<InnovationsHacks>& type);

    void PrintCurrentTier();
    /// Buys `innovation` as a player would.
    void UnlockInnovation();
    /// The choices for `innovation`; none before injection.
    std::vector<std::string> GetInnovations() const;

    std::string innovation;

private:
    Injected<GameStaticModel> _gameStaticModel;
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<InnovationsUseCases> _innovationsUseCases;
};

} // namespace Velkaro::Kelm
