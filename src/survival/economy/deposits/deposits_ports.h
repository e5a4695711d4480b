#pragma once

#include "survival/economy/deposits/deposit_type.h"

#include <map>
#include <memory>
#include <string>

namespace Velkaro::Engine {
class Transform;
}

namespace Velkaro::Drovane {

/// A place in a level that holds products, as the rest of the game reads it.
class IDepositController {
public:
    virtual ~IDepositController() = default;

    virtual const std::string& Id() const = 0;
    /// The amount held of each product id.
    virtual const std::map<std::string, int>& Amounts() const = 0;
    /// Where the deposit stands in the level; none once its object has gone.
    virtual Engine::Transform* DepositTransform() const = 0;
};

/// The deposits of the level in play, by id.
class IDepositsSystem {
public:
    virtual ~IDepositsSystem() = default;

    virtual const std::map<std::string, std::shared_ptr<IDepositController>>& Deposits() const = 0;
};

} // namespace Velkaro::Drovane
