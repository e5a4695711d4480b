/*
 * Records what the client reports about goals, adverts and its install in the player's state, and
 * stores analytics events. Events can ride on any call, so `TakeEvents` handles them apart from
 * the commands, and the commands meant only for sending them do nothing more.
 */
#include "devserver/commands/commands.h"

namespace Velkaro::DevServer {
namespace {

/// Nothing is left to do: `Commands::Run` takes the events off whichever call carries them.
void SendEvents(Request&) {}

void NoteMilestone(Request& request, const char* kind) {
    // `kind` is both the parameter's name and the key: a goal "g3" is stored as milestones, goal,
    // g3 with the time. Reporting it again overwrites that time.
    request.Caller().Private("milestones")[kind][request.parameters.Text(kind)] = request.now;
}

void ProgressGoalReached(Request& request) {
    NoteMilestone(request, "goal");
}

void EventGoalCompleted(Request& request) {
    NoteMilestone(request, "event");
}

void AdViewed(Request& request) {
    Json& revenue = request.Caller().Private("adRevenue");
    // The first report starts from 0, so 0.5 and then 0.25 leave 0.75.
    revenue = (revenue.IsNull() ? 0 : revenue.AsDouble()) + request.parameters.Number("revenue");
    request.Caller().CountStatistic("VIEWED_ADS");
    request.ReplyWithDynamicData();
}

void NoAdsConverted(Request& request) {
    request.Caller().Private("noAdsSince") = request.now;
}

/// No campaign leads to a development server, so every install is organic.
void ResolveAttribution(Request& request) {
    Json& account = request.Caller().Account();
    account["ServerAppsflyerId"] = request.parameters.Text("appsflyer_id");
    account["Campaign"] = "organic";
    request.ReplyWithPlayer();
}

} // namespace

// The player's id is passed in, since events may also come without a session and so without a
// caller.
void TakeEvents(Request& request, const std::string& playerId) {
    if (!request.parameters.Has("analytics_events"))
        return;
    std::vector<Json> events = request.parameters.JsonList("analytics_events");
    // Some events name the session, which the store never holds.
    for (Json& event : events)
        if (Json* texts = event.Find("event_params"); texts && texts->IsArray() && request.parameters.Has("session"))
            std::ranges::replace(texts->Items(), request.parameters.Value("session"), Json("***"));
    request.store.AddEvents(playerId, events);
}

void AddAnalyticsCommands(Commands& commands) {
    commands.Add("GameDataEvents/SendEvents", &SendEvents);
    // The same empty handler under a second name, for events sent before login.
    commands.AddWithoutSession(Commands::AnonymousEvents, &SendEvents);
    commands.Add("ProgressGoal/ProgressGoalReached", &ProgressGoalReached);
    commands.Add("ProgressGoal/EventGoalCompleted", &EventGoalCompleted);
    commands.Add("ProgressGoal/AdViewed", &AdViewed);
    commands.Add("ProgressGoal/NoAdsConverted", &NoAdsConverted);
    commands.Add("User/ResolveAttribution", &ResolveAttribution);
}

} // namespace Velkaro::DevServer
