#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

class CallAddPremium : public CallWithSession {
public:
    CallAddPremium() : CallWithSession("/User/AddPremium", Player | DynamicData) {}
    void SetCurrency(std::string currency) { AddParameter("currency", std::move(currency)); }
    void SetAmount(int amount) { AddParameter("amount", amount); }
};

class CallUsePremium : public CallWithSession {
public:
    CallUsePremium() : CallWithSession("/User/UsePremiumName", Player) {}
    void SetCurrency(std::string currency) { AddParameter("currency", std::move(currency)); }
    /// The server takes this one as text.
    void SetAmount(int amount) { AddParameter("amount", std::to_string(amount)); }
};

} // namespace Velkaro::Core
