/*
 * Defines the errors for a price area registered twice, a deposit created twice and a deposit that
 * is not installed. Each builds its message from the id, leaves the logging of debug data to the
 * base class and keeps the id in a public field, so that a handler need not parse the text.
 */
#pragma once

#include "survival/world/shared/debug_data.h"

namespace Velkaro::Drovane {

class PriceAreaDuplicatedIDException final : public PellmoorBaseException {
public:
    // The base is built first, so any debug data is already logged when the id is copied.
    explicit PriceAreaDuplicatedIDException(const std::string& id, std::shared_ptr<IDebugData> debugData = nullptr)
        : PellmoorBaseException("Trying to register an already registered PriceArea with id " + id,
                                std::move(debugData)),
          PriceAreaID(id) {}

    std::string PriceAreaID;
};

class DepositAlreadyExistsException final : public PellmoorBaseException {
public:
    explicit DepositAlreadyExistsException(const std::string& id, std::shared_ptr<IDebugData> debugData = nullptr)
        : PellmoorBaseException("Trying to create deposit with id " + id + " that already exists",
                                std::move(debugData)),
          DepositId(id) {}

    std::string DepositId;
};

class DepositControllerNotInstalledException final : public PellmoorBaseException {
public:
    explicit DepositControllerNotInstalledException(const std::string& id,
                                                    std::shared_ptr<IDebugData> debugData = nullptr)
        : PellmoorBaseException("Deposit with id " + id + " not installed", std::move(debugData)), DepositId(id) {}

    /// The mode that has no controller.
    std::string DepositId;
};

} // namespace Velkaro::Drovane
