#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// Tells the server where push messages reach this player.
class CallUserUpdateToken : public CallBase {
public:
    static void Describe(Type<CallUserUpdateToken>& type);
    CallUserUpdateToken() : CallBase("User/UpdateToken") {}

    void SetLanguage(std::string language) { AddParameterOnce("language", std::move(language)); }
    void SetToken(std::string token) { AddParameterOnce("token", std::move(token)); }

    std::string session;

private:
    void OnInject() override;
};

/// Asks which account a platform identity is linked to.
struct CallCheckLink : CallWithSession {
    static void Describe(Type<CallCheckLink>& type);
    CallCheckLink() : CallWithSession("User/CheckLink") {}
    bool ChangesServerState() const override { return false; }
    void SetId(std::string platformUserId) { AddParameter("id", std::move(platformUserId)); }

    /// That account, which need not be ours.
    std::shared_ptr<UserModel> player;
    int playerLevel = 0;
};

struct CallUpdateLink : CallWithSession {
    CallUpdateLink() : CallWithSession("User/UpdateLink", Player) {}
    void SetId(std::string platformUserId) { AddParameter("id", std::move(platformUserId)); }
    void SetIdUser(std::string id) { AddParameter("idUser", std::move(id)); }
    void SetSocialNetwork(std::string name) { AddParameter("socialNetwork", std::move(name)); }
    void SetRealName(std::string name) { AddParameter("realName", std::move(name)); }
    void SetEmail(std::string email) { AddParameter("email", std::move(email)); }
    void SetExtra(std::string extra) { AddParameter("extra", std::move(extra)); }
    void SetForceOverride(bool force) { AddParameter("forceOverride", force); }
};

struct CallSetCampaign : CallSessionBinded {
    CallSetCampaign() : CallSessionBinded("/User/SetCampaign", Player) {}
    void SetCampaign(std::string campaign) { AddParameter("campaign", std::move(campaign)); }
};

struct CallAssignClientSideABTest : CallSessionBinded {
    CallAssignClientSideABTest() : CallSessionBinded("/ABTests/AssignClientSide", Player | DynamicData) {}
    void SetAbTest(std::string test) { AddParameter("abTest", std::move(test)); }
    void SetCampaign(std::string campaign) { AddParameter("campaign", std::move(campaign)); }
};

struct CallForceABTest : CallSessionBinded {
    CallForceABTest() : CallSessionBinded("/ABTests/ForceABTest", Player) {}
    void SetAbTest(std::string test) { AddParameter("abTest", std::move(test)); }
    void SetVariant(std::string variant) { AddParameter("variant", std::move(variant)); }

protected:
    bool ShouldSendBiGameEvents() const override { return false; }
};

/// Stores how far a tutorial has come.
struct CallProgressSet : CallSessionBinded {
    CallProgressSet() : CallSessionBinded("Progress/Set", DynamicData) {}
    void SetChapter(std::string chapter) { AddParameter("chapter", std::move(chapter)); }
    void SetCurrentLevel(int level) { AddParameter("current_level", level); }
};

} // namespace Velkaro::Core
