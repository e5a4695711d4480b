#pragma once

#include "model/records/prize_records.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// A chest or a spin has paid out.
struct EventGachaCallSuccessful {
    std::vector<GachaPrizesModel> prizes;
};

/// A call that has the server draw prizes, and announces them before its success callback.
class CallDrawingPrizes : public CallWithSession {
public:
    static void Describe(Type<CallDrawingPrizes>& type);

    std::vector<GachaPrizesModel> prizes;

protected:
    explicit CallDrawingPrizes(std::string command)
        : CallWithSession(std::move(command), DynamicData | GameData | Player) {}

    void OnTerminatedOk() override;
};

class CallChestsBase : public CallDrawingPrizes {
public:
    void SetId(std::string id) { AddParameter("id", std::move(id)); }
    void SetTime(int serverTime) { AddParameter("time", std::to_string(serverTime)); }

protected:
    using CallDrawingPrizes::CallDrawingPrizes;
};

/// Only starts the chest's timer, so it has nothing to announce.
struct CallStartOpen : CallChestsBase {
    CallStartOpen() : CallChestsBase("/ChestsService/StartOpen") {}

protected:
    void OnTerminatedOk() override { CallBase::OnTerminatedOk(); }
};

struct CallOpenInstantly : CallChestsBase {
    CallOpenInstantly() : CallChestsBase("/ChestsService/OpenInstantly") {}
};

struct CallFinishOpen : CallChestsBase {
    CallFinishOpen() : CallChestsBase("/ChestsService/FinishOpen") {}
};

struct CallFinishOpenInstantly : CallChestsBase {
    CallFinishOpenInstantly() : CallChestsBase("/ChestsService/FinishOpenInstantly") {}
};

struct CallFinishOpenFree : CallChestsBase {
    CallFinishOpenFree() : CallChestsBase("/FreeChestsService/FinishOpen") {}
};

struct CallSpinLaunch : CallDrawingPrizes {
    CallSpinLaunch() : CallDrawingPrizes("/Spin/Launch") {}
    void SetSpin(std::string templateId) { AddParameter("spin", std::move(templateId)); }
    void SetVariant(std::string variant) { AddParameter("variant", std::move(variant)); }
};

} // namespace Velkaro::Core
