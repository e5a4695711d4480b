/*
 * Holds the calls to the `/Quests` and `/InBox` services. They all build on `CallWithSession` with
 * the same flags, and differ in their command and parameters. Only the two claims add reply fields
 * of their own, and each finds its prizes in a different place.
 */
#pragma once

#include "model/records/prize_records.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

struct CallQuestsRefresh : CallWithSession {
    CallQuestsRefresh() : CallWithSession("/Quests/Refresh", Player | DynamicData) {}
};

// Exists to match the shape of the reply, which wraps the prizes in an object. It has its own
// `Describe` so that the reader can go down into it.
struct QuestClaimCallData {
    static void Describe(Type<QuestClaimCallData>& type);

    std::vector<GachaPrizesModel> gacha;
};

struct CallQuestsClaim : CallWithSession {
    static void Describe(Type<CallQuestsClaim>& type);
    CallQuestsClaim() : CallWithSession("/Quests/Claim", Player | DynamicData) {}
    void SetQuestGroup(std::string id) { AddParameter("quest_group", std::move(id)); }
    void SetQuestId(std::string id) { AddParameter("quest_id", std::move(id)); }
    void SetVariant(std::string variant) { AddParameter("variant", std::move(variant)); }

    QuestClaimCallData questGachaReward;
};

struct CallInBoxRefresh : CallWithSession {
    CallInBoxRefresh() : CallWithSession("/InBox/Refresh", Player | DynamicData) {}
};

struct CallInBoxClaim : CallWithSession {
    static void Describe(Type<CallInBoxClaim>& type);
    CallInBoxClaim() : CallWithSession("/InBox/Claim", Player | DynamicData) {}
    void SetMessageId(std::string id) { AddParameter("message_id", std::move(id)); }

    std::vector<GachaPrizesModel> prizes;
};

// Declares no prizes; those of a message come with `CallInBoxClaim`.
struct CallInBoxDelete : CallWithSession {
    CallInBoxDelete() : CallWithSession("/InBox/Delete", Player | DynamicData) {}
    void SetMessageId(std::string id) { AddParameter("message_id", std::move(id)); }
};

} // namespace Velkaro::Core
