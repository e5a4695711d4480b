#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "presentation/scripts/text_processor.h"

namespace Velkaro::Core {

class ITxtCommandsSelectService;

/// Runs one script at a time; see docs/content/scripts.md.
class ITxtCommandEngine {
public:
    virtual ~ITxtCommandEngine() = default;

    /// The first command starts inside this call. A malformed line throws `ParseError`, and nothing runs.
    virtual void Launch(const std::string& entireText, Action<> onFinished, const std::string& id) = 0;
    virtual void LaunchFromFile(const std::string& filename, Action<> onFinished) = 0;
};

/// Follows the progress of scripts, where a scene binds one.
class ITxtEngineEventListener {
public:
    virtual ~ITxtEngineEventListener() = default;

    /// Steps count from 1.
    virtual void OnCommandCompleted(const TxtCommandBase& command, int step, const std::string& id) = 0;
    virtual void OnTxtFileCompleted(const std::string& id) = 0;
};

class TxtCommandEngine final : public Component, public ITxtCommandEngine {
public:
    static void Describe(Type<TxtCommandEngine>& type);

    /// Ends a script that still runs, without calling its callback.
    void Launch(const std::string& entireText, Action<> onFinished, const std::string& id) override;
    void LaunchFromFile(const std::string& filename, Action<> onFinished) override;

private:
    Routine Run(TxtCommands commands, Action<> onFinished, std::string id);
    void FilterTapsFor(const TxtCommandBase& command);
    void FinishCommands();

    Injected<ITxtCommandsSelectService> _selectService;
    Injected<Container> _container;
    Injected<ITxtEngineEventListener> _engineEventListener;
    std::shared_ptr<TextAsset> _macros;
    std::optional<TextProcessor> _fileLoader;
    TxtCommands _commands;
};

} // namespace Velkaro::Core
