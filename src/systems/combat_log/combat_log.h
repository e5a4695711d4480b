/*
 * Defines a fight's record, the read-only style interface over it, and the system that refreshes
 * and filters the fights. CombatLogEntry adds no state of its own beyond a shared pointer to the
 * record, so its getters show whatever record is attached at that moment. Opposites such as defeat
 * and attack are derived from one flag each and not stored. Entries live in a warehouse, which
 * CombatLogSystem queries with a context and two filters.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "kernel/mvc/model.h"
#include "model/data_warehouse.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// One fight against another player, as the server sends it.
struct CombatLogEntryDynamicModel {
    // Has to list every field that Type should know; the member names serve as the keys.
    static void Describe(Type<CombatLogEntryDynamicModel>& type);

    std::string id;
    /// Unix seconds.
    int time = 0;
    std::string opponentId;
    std::string opponentNick;
    int opponentElo = 0;
    int opponentLevel = 0;
    std::string opponentClanId;
    std::string opponentClanName;
    OrderedMap<std::string, std::string> opponentClanVisuals;
    /// The kind of fight, as the game names it.
    std::string context;
    bool isVictory = false;
    // Stored apart from isVictory, and nothing here derives one from the other, so code that needs
    // the outcome should ask the flag and not the sign of this number.
    int eloDelta = 0;
    /// Won when positive, lost when negative.
    OrderedMap<std::string, int> resourceDeltas;
    OrderedMap<std::string, int> itemDeltas;
    /// The opponent attacked.
    bool isDefense = false;
    bool isRevenge = false;
    bool isRevengeAvailable = false;
};

class ICombatLogEntry : public IModel {
public:
    virtual int Time() const = 0;
    virtual const std::string& OpponentId() const = 0;
    virtual const std::string& OpponentNick() const = 0;
    virtual int OpponentElo() const = 0;
    virtual int OpponentLevel() const = 0;
    virtual const std::string& OpponentClanId() const = 0;
    virtual const std::string& OpponentClanName() const = 0;
    // These ids are the keys for GetOpponentClanVisual. ResourceIds and ItemIds play the same part
    // for GetResourceDelta and GetItemDelta.
    virtual std::vector<std::string> OpponentClanVisualElements() const = 0;
    virtual const std::string& Context() const = 0;
    virtual bool IsVictory() const = 0;
    // The exact negation of IsVictory, so an entry is one or the other and a draw cannot be
    // expressed. IsAttack relates to IsDefense in the same way.
    virtual bool IsDefeat() const = 0;
    virtual int EloDelta() const = 0;
    virtual std::vector<std::string> ResourceIds() const = 0;
    virtual std::vector<std::string> ItemIds() const = 0;
    virtual bool IsDefense() const = 0;
    virtual bool IsAttack() const = 0;
    virtual bool IsRevenge() const = 0;
    virtual bool IsRevengeAvailable() const = 0;
    /// Empty, after a warning, for an element that the opponent's clan lacks.
    virtual std::string GetOpponentClanVisual(const std::string& elementId) const = 0;
    /// 0 for one that the fight did not touch.
    virtual int GetResourceDelta(const std::string& resourceId) const = 0;
    virtual int GetItemDelta(const std::string& itemId) const = 0;
    // Attaches the record itself, not a copy: later changes made through another pointer to it
    // show in the entry. The pointer must not be null, because the getters dereference it without
    // a test.
    virtual void AssociateWith(std::shared_ptr<CombatLogEntryDynamicModel> data) = 0;
};

class CombatLogEntry : public ICombatLogEntry {
public:
    std::string Id() const override { return Data->id; }
    // Writes into the shared record, so whoever else holds that record sees the new id too.
    void SetId(std::string id) override { Data->id = std::move(id); }

    int Time() const override { return Data->time; }
    // The reference points into the record. Attaching another record may destroy the old one, so
    // copy the string if it must outlast a call to AssociateWith. The same holds for the other
    // getters that return a reference.
    const std::string& OpponentId() const override { return Data->opponentId; }
    const std::string& OpponentNick() const override { return Data->opponentNick; }
    int OpponentElo() const override { return Data->opponentElo; }
    int OpponentLevel() const override { return Data->opponentLevel; }
    const std::string& OpponentClanId() const override { return Data->opponentClanId; }
    const std::string& OpponentClanName() const override { return Data->opponentClanName; }
    std::vector<std::string> OpponentClanVisualElements() const override;
    const std::string& Context() const override { return Data->context; }
    bool IsVictory() const override { return Data->isVictory; }
    bool IsDefeat() const override { return !Data->isVictory; }
    int EloDelta() const override { return Data->eloDelta; }
    std::vector<std::string> ResourceIds() const override;
    std::vector<std::string> ItemIds() const override;
    bool IsDefense() const override { return Data->isDefense; }
    bool IsAttack() const override { return !Data->isDefense; }
    bool IsRevenge() const override { return Data->isRevenge; }
    bool IsRevengeAvailable() const override { return Data->isRevengeAvailable; }
    std::string GetOpponentClanVisual(const std::string& elementId) const override;
    int GetResourceDelta(const std::string& resourceId) const override;
    int GetItemDelta(const std::string& itemId) const override;
    void AssociateWith(std::shared_ptr<CombatLogEntryDynamicModel> data) override { Data = std::move(data); }

    // Starts as a default record and not as null, so a new entry can be read, or given an id,
    // before AssociateWith is called.
    std::shared_ptr<CombatLogEntryDynamicModel> Data = std::make_shared<CombatLogEntryDynamicModel>();
};

// Adds nothing to the template; it gives the warehouse a class of its own that the installer can
// bind to IWarehouse<ICombatLogEntry>.
class CombatLogEntryWarehouse : public DataWarehouse<ICombatLogEntry> {};

using CombatLogEntryFactory = Factory<ICombatLogEntry>;

// None means no filtering, not fights without a result: both wins and losses pass it.
enum class EVictoryFilter { None, Victory, Defeat };
enum class ETypeFilter { None, Attack, Defense };

/// The player's history of fights. A game that shows it registers the entries from wherever its server sends them.
class ICombatLogSystem {
public:
    virtual ~ICombatLogSystem() = default;

    /// Hears whether the server took the refresh.
    virtual void RefreshData(Action<bool> onServerReply = {}) = 0;
    /// The entries that pass all three filters; an empty context passes every entry. Each walk looks at the
    /// warehouse anew, so it sees entries registered since.
    virtual RecordSequence<ICombatLogEntry> FindEntries(const std::string& context, EVictoryFilter victory,
                                                        ETypeFilter type) const = 0;
};

struct CallRefreshCombatLog : CallBase {
    CallRefreshCombatLog() : CallBase("CombatLog/RefreshData") {}
    // The refresh only asks for data, and this is how it declares that to code that handles calls
    // through CallBase.
    bool ChangesServerState() const override { return false; }

protected:
    void OnInject() override;
};

class CombatLogSystem : public Object, public ICombatLogSystem {
public:
    static void Describe(Type<CombatLogSystem>& type);

    void RefreshData(Action<bool> onServerReply = {}) override;
    RecordSequence<ICombatLogEntry> FindEntries(const std::string& context, EVictoryFilter victory,
                                                ETypeFilter type) const override;

private:
    // Holds the entries that FindEntries filters. The system itself keeps no list, so it has
    // nothing to bring up to date when entries are registered.
    Injected<IWarehouse<ICombatLogEntry>> _warehouse;
    Injected<Factory<CallRefreshCombatLog>> _refreshCallFactory;
};

class DiCombatLogInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
