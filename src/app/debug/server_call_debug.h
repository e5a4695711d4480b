#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::App {

/// One exchange with the game server, as an inspection tool shows it.
struct ServerCallDebugEntry {
    static constexpr int Unread = -99;

    const std::string& response() const { return _response; }
    /// Keeps the reply, and reads its codes from it when it is a JSON object.
    void SetResponse(std::string response);

    std::string url;
    std::string route;
    float time = 0;
    std::string call;
    int response_code = 0;
    int errorCode = Unread;
    int resultCode = Unread;

private:
    std::string _response;
};

/// The exchanges kept for inspection tools; the app itself adds none.
class ServerCallDebugModel {
public:
    static ServerCallDebugModel& Instance();

    void Clear() { calls.clear(); }

    std::vector<ServerCallDebugEntry> calls;
};

} // namespace Velkaro::App
