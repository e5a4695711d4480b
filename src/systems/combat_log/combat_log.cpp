/*
 * Implements the history of fights: reading single entries, asking the server for a refresh and
 * filtering the stored entries. An entry answers from its data record, where visuals and deltas
 * are maps that are exposed as a list of ids plus a lookup per id. The system reads entries from
 * the injected warehouse and does not fill it here; RefreshData passes on only whether the call
 * succeeded. The installer ties the interfaces to these classes.
 */
#include "systems/combat_log/combat_log.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/user_model.h"
#include "server/clock/server_time_controller.h"

namespace Velkaro::Core {

// Registers each field under a string equal to its member name. A field added to the struct needs
// a line here as well, or the Type will not know it.
void CombatLogEntryDynamicModel::Describe(Type<CombatLogEntryDynamicModel>& type) {
    type.Field<&CombatLogEntryDynamicModel::id>("id");
    type.Field<&CombatLogEntryDynamicModel::time>("time");
    type.Field<&CombatLogEntryDynamicModel::opponentId>("opponentId");
    type.Field<&CombatLogEntryDynamicModel::opponentNick>("opponentNick");
    type.Field<&CombatLogEntryDynamicModel::opponentElo>("opponentElo");
    type.Field<&CombatLogEntryDynamicModel::opponentLevel>("opponentLevel");
    type.Field<&CombatLogEntryDynamicModel::opponentClanId>("opponentClanId");
    type.Field<&CombatLogEntryDynamicModel::opponentClanName>("opponentClanName");
    type.Field<&CombatLogEntryDynamicModel::opponentClanVisuals>("opponentClanVisuals");
    type.Field<&CombatLogEntryDynamicModel::context>("context");
    type.Field<&CombatLogEntryDynamicModel::isVictory>("isVictory");
    type.Field<&CombatLogEntryDynamicModel::eloDelta>("eloDelta");
    type.Field<&CombatLogEntryDynamicModel::resourceDeltas>("resourceDeltas");
    type.Field<&CombatLogEntryDynamicModel::itemDeltas>("itemDeltas");
    type.Field<&CombatLogEntryDynamicModel::isDefense>("isDefense");
    type.Field<&CombatLogEntryDynamicModel::isRevenge>("isRevenge");
    type.Field<&CombatLogEntryDynamicModel::isRevengeAvailable>("isRevengeAvailable");
}

// Gives the ids that GetOpponentClanVisual accepts, so a caller can walk the visuals without
// meeting its warning.
std::vector<std::string> CombatLogEntry::OpponentClanVisualElements() const {
    return IdsOf(Data->opponentClanVisuals);
}

std::vector<std::string> CombatLogEntry::ResourceIds() const {
    return IdsOf(Data->resourceDeltas);
}

std::vector<std::string> CombatLogEntry::ItemIds() const {
    return IdsOf(Data->itemDeltas);
}

std::string CombatLogEntry::GetOpponentClanVisual(const std::string& elementId) const {
    // The lookup yields a pointer, which tells a missing element from one stored with an empty
    // value: the second returns its empty string without a warning.
    if (const std::string* value = FindValue(Data->opponentClanVisuals, elementId))
        return *value;
    Log::Warning("No visual element {} found in combat log entry {} for the opponents clan.", elementId, Data->id);
    return {};
}

// An unknown id gives the default value silently, unlike an unknown clan visual, since a fight
// normally touches only some resources.
int CombatLogEntry::GetResourceDelta(const std::string& resourceId) const {
    return ValueOr(Data->resourceDeltas, resourceId);
}

int CombatLogEntry::GetItemDelta(const std::string& itemId) const {
    return ValueOr(Data->itemDeltas, itemId);
}

// The parameters come from injected members, which the constructor cannot use yet. The time is
// read once, here, so it is the moment the call was set up and not that of the reply.
void CallRefreshCombatLog::OnInject() {
    AddParameter("id_user", _player->id_user);
    AddParameter("time", _serverTimeController->GetServerTimestamp());
}

void CombatLogSystem::Describe(Type<CombatLogSystem>& type) {
    type.Inject<&CombatLogSystem::_warehouse>();
    type.Inject<&CombatLogSystem::_refreshCallFactory>();
}

void CombatLogSystem::RefreshData(Action<bool> onServerReply) {
    // The lambdas copy the callback, because the reply can arrive after this method has returned.
    _refreshCallFactory->Create()->Call({this, [=](CallBase&) { onServerReply(true); }},
                                        {this, [=](CallBase&) { onServerReply(false); }});
}

RecordSequence<ICombatLogEntry> CombatLogSystem::FindEntries(const std::string& context, EVictoryFilter victory,
                                                             ETypeFilter type) const {
    // The predicate runs when the sequence is walked, possibly long after this call, so it
    // captures the context and both filters by value. A reference to the context could be dangling
    // by then.
    return _warehouse->Find([=](const ICombatLogEntry& entry) {
        // The filter None falls through to true and so passes wins and losses alike. With an empty
        // context, Defeat and Attack, an entry passes when isVictory and isDefense are both false.
        // A new filter value would also fall through to true until it gets its own branch.
        const bool wonAsAsked = victory == EVictoryFilter::Victory  ? entry.IsVictory()
                                : victory == EVictoryFilter::Defeat ? !entry.IsVictory()
                                                                    : true;
        const bool foughtAsAsked = type == ETypeFilter::Defense  ? entry.IsDefense()
                                   : type == ETypeFilter::Attack ? !entry.IsDefense()
                                                                 : true;
        return (context.empty() || entry.Context() == context) && wonAsAsked && foughtAsAsked;
    });
}

void DiCombatLogInstaller::InstallBindings(Container& container) {
    container.Bind<CombatLogEntryWarehouse>().As<IWarehouse<ICombatLogEntry>>();
    container.Bind<CombatLogSystem>().As<ICombatLogSystem>();
    // The type_identity argument carries the concrete class as a value, so the factory is asked
    // for by its interface yet makes CombatLogEntry objects.
    container.BindFactory<ICombatLogEntry>(std::type_identity<CombatLogEntry>{});
    container.BindFactory<CallRefreshCombatLog>();
}

} // namespace Velkaro::Core
