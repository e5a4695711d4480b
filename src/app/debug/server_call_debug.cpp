/*
 * Keeps a server reply as text and reads two codes out of its JSON, leaving both as they were when
 * the reply cannot be read.
 */
#include "app/debug/server_call_debug.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/text/numbers.h"

namespace Velkaro::App {

void ServerCallDebugEntry::SetResponse(std::string response) {
    // Stored before parsing, so that the raw text is there to show even when it is no JSON.
    _response = std::move(response);
    try {
        const Json reply = Json::Parse(_response);
        if (!reply.IsObject())
            return;
        // Held back until the error code has been read too, so that a reply that throws midway
        // changes neither code.
        int newResult = resultCode;
        if (const Json* result = reply.Find("result")) {
            const std::optional<int> code = TryParseInt(result->AsText());
            if (!code)
                throw Error("The result {} is no whole number", result->AsText());
            newResult = *code;
        }
        const Json* error = reply.Find("errorCode");
        errorCode = error ? error->AsInt() : errorCode;
        resultCode = newResult;
    } catch (const std::exception& exception) {
        Log::Warning("Unable to deserialize server reply:\n{}\nException: {}", _response, exception.what());
    }
}

ServerCallDebugModel& ServerCallDebugModel::Instance() {
    static ServerCallDebugModel instance;
    return instance;
}

} // namespace Velkaro::App
