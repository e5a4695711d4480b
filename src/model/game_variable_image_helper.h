#pragma once

#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Velkaro::Core {

class CoreServerSettings;
struct GameVariableModel;

/// Gives image variables their pictures, and keeps each in the data folder under its file name.
class GameVariableImageHelper : public Component {
public:
    static void Describe(Type<GameVariableImageHelper>& type);

    /// From the kept file, within the frame, or else from the static host.
    Routine Download(std::shared_ptr<GameVariableModel> variable);
    Routine DownloadImage(std::shared_ptr<GameVariableModel> variable);

private:
    Injected<CoreServerSettings> _serverSettings;
};

} // namespace Velkaro::Core
