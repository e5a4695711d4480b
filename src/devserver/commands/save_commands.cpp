#include "devserver/commands/commands.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

void SaveData(Request& request) {
    PlayerState& player = request.Caller();
    request.store.WriteSave(player.Id(), request.parameters.Text("data_name"), request.parameters.Text("body"));
    player.Account()["data_save_time"] = request.parameters.Amount("data_time");
}

void LoadData(Request& request) {
    const auto body = request.store.ReadSave(request.Caller().Id(), request.parameters.Text("data_name"));
    if (!body)
        throw Refusal(Core::ErrorCodes::UnableToLoadUser);
    request.reply["body"] = *body;
}

} // namespace

void AddSaveCommands(Commands& commands) {
    commands.Add("Save/SaveData", &SaveData);
    commands.Add("Save/LoadData", &LoadData);
}

} // namespace Velkaro::DevServer
