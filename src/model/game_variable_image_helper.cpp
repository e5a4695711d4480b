/*
 * Gives an image variable its picture from a file in the data folder, or else from the static
 * host. Download looks for the kept file first and hands over to DownloadImage only when none can
 * be read. DownloadImage fetches the bytes, sets the picture on the variable, then writes the file
 * that a later Download will find.
 */
#include "model/game_variable_image_helper.h"

#include "engine/core/log.h"
#include "engine/http/http.h"
#include "engine/reflect/type.h"
#include "engine/storage/files.h"
#include "engine/ui/sprite.h"
#include "kernel/settings/core_server_settings.h"
#include "model/records/game_variable_model.h"

namespace Velkaro::Core {
namespace {

// The file name is what follows the last slash or backslash, so "img/shop/banner.png" is kept as
// "banner.png". With no separator, find_last_of gives npos, and npos + 1 wraps to 0, which takes
// the whole value.
std::filesystem::path LocalFile(const GameVariableModel& variable) {
    return Files::DataFolder() / variable.value.substr(variable.value.find_last_of("/\\") + 1);
}

} // namespace

void GameVariableImageHelper::Describe(Type<GameVariableImageHelper>& type) {
    type.Inject<&GameVariableImageHelper::_serverSettings>();
}

Routine GameVariableImageHelper::Download(std::shared_ptr<GameVariableModel> variable) {
    // A file that is no picture is left alone: the server's name may be that of one of the app's own.
    if (const std::optional<std::string> bytes = Files::TryRead(LocalFile(*variable)))
        variable->SetFinalImage(Sprite::FromImage(*bytes));
    else
        co_await DownloadImage(variable);
}

// The pointer is taken by value so that the coroutine itself keeps the variable alive while it
// waits for the reply.
Routine GameVariableImageHelper::DownloadImage(std::shared_ptr<GameVariableModel> variable) {
    // The two strings are joined as they are, with no separator put between them.
    const HttpRequest request = Http::Get(_serverSettings->S3URL() + variable->value);
    co_await request;

    const HttpResponse& response = request.Response();
    // A failed request and a reply that is no picture both end as null, so one check covers both.
    const std::shared_ptr<Sprite> picture = response.IsSuccess() ? Sprite::FromImage(response.body) : nullptr;
    if (!picture) {
        Log::Error("Unable to download image {}", response.IsSuccess() ? "(the reply is no picture)" : response.error);
        co_return;
    }
    variable->SetFinalImage(picture);
    // The variable already has its picture here, so a failure to write the file is only logged.
    try {
        Files::Replace(LocalFile(*variable), picture->Source());
    } catch (const std::exception& error) {
        Log::Warning("Unable to keep the image of {}: {}", variable->name, error.what());
    }
}

} // namespace Velkaro::Core
