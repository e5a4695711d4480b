#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// Asks the server to repeat a building operation that the client has applied.
class CallBuildingsBase : public CallWithSession {
public:
    static void Describe(Type<CallBuildingsBase>& type);

    void SetId(std::string id) { AddParameter("Id", std::move(id)); }
    /// The rules' clock when the client applied it, so that the server gets the same result.
    void SetTime(int unixSeconds) { AddParameter("Time", std::to_string(unixSeconds)); }

    std::string buildingId;
    std::string message;

protected:
    explicit CallBuildingsBase(std::string command) : CallWithSession(std::move(command), Player | DynamicData) {}
};

struct CallCreate : CallBuildingsBase {
    CallCreate() : CallBuildingsBase("BuildingService/Create") {}
    void SetTemplateId(std::string id) { AddParameter("templateId", std::move(id)); }
};

struct CallCreateInstantly : CallBuildingsBase {
    CallCreateInstantly() : CallBuildingsBase("/BuildingService/CreateInstantly") {}
    void SetTemplateId(std::string id) { AddParameter("templateId", std::move(id)); }
};

struct CallCreateMainBuilding : CallBuildingsBase {
    CallCreateMainBuilding() : CallBuildingsBase("/BuildingService/CreateMainBuilding") {}
};

struct CallLevelUp : CallBuildingsBase {
    CallLevelUp() : CallBuildingsBase("/BuildingService/LevelUp") {}
};

struct CallLevelUpInstantly : CallBuildingsBase {
    CallLevelUpInstantly() : CallBuildingsBase("/BuildingService/LevelUpInstantly") {}
};

struct CallCancelLevelUp : CallBuildingsBase {
    CallCancelLevelUp() : CallBuildingsBase("/BuildingService/CancelLevelUp") {}
};

struct CallFinishLevelUp : CallBuildingsBase {
    CallFinishLevelUp() : CallBuildingsBase("/BuildingService/FinishLevelUp") {}
};

struct CallFinishLevelUpInstantly : CallBuildingsBase {
    CallFinishLevelUpInstantly() : CallBuildingsBase("/BuildingService/FinishLevelUpInstantly") {}
};

struct CallProduce : CallBuildingsBase {
    CallProduce() : CallBuildingsBase("/BuildingService/Produce") {}
};

struct CallCollect : CallBuildingsBase {
    static void Describe(Type<CallCollect>& type);
    CallCollect() : CallBuildingsBase("/BuildingService/Collect") {}

    int productionValue = 0;
};

struct CallBoost : CallBuildingsBase {
    CallBoost() : CallBuildingsBase("/BuildingService/Boost") {}
};

} // namespace Velkaro::Core
