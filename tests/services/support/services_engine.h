#pragma once

#include "platform/desktop/desktop_settings.h"
#include "tests/engine/support/test_finger.h"
#include "tests/server/support/client_engine.h"

namespace Velkaro::Testing {

/// The shared services on their desktop forms, started around a log-in to a real local server.
class ServicesEngine : public LoggedInEngine {
public:
    /// `beforeLogin` runs at each start, once the services exist.
    explicit ServicesEngine(ClientSetup clientSetup = {}, std::function<void(ServicesEngine&)> beforeLogin = {});

    /// Quits, and starts client and server again on what they have stored.
    void StartAgain();
    void RunTask(std::string_view name);
    void Tap(std::string_view name);
    bool Sees(std::string_view name) const { return Scenes::FindObject(name) != nullptr; }

    template <class T>
    T& Get() {
        return Scenes::Active().GetContainer().Resolve<T>();
    }
    Platform::DesktopSettings& Device() { return *Platform::DesktopSettings::Get(); }
    /// "categories/.../name" of each design event so far whose first category is this.
    std::vector<std::string> Steps(std::string_view category);
    /// What a simulated service has been told, as the lines of its journal.
    std::string JournalOf(const std::string& service) const;
    /// The player's document in the server's store.
    Json OnServer();

private:
    std::function<void(ServicesEngine&)> _beforeLogin;
};

} // namespace Velkaro::Testing
