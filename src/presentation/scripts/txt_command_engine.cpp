/*
 * Runs a script as one routine that awaits its commands in order and sets the tap filter before
 * each. `Launch` first ends a script that is still running, then parses the whole text, and starts
 * `Run` only if that succeeds. `_commands` is filled only while a script runs, which is how
 * `Launch` knows that there is one to end.
 */
#include "presentation/scripts/txt_command_engine.h"

#include "engine/assets/assets.h"
#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "presentation/scripts/txt_command.h"
#include "presentation/scripts/txt_command_ports.h"
#include "presentation/ui/input_constants.h"

namespace Velkaro::Core {

void TxtCommandEngine::Describe(Type<TxtCommandEngine>& type) {
    type.Inject<&TxtCommandEngine::_selectService>();
    type.Inject<&TxtCommandEngine::_container>();
    type.InjectOptional<&TxtCommandEngine::_engineEventListener>();
    type.Field<&TxtCommandEngine::_macros>("macros");
}

void TxtCommandEngine::Launch(const std::string& entireText, Action<> onFinished, const std::string& id) {
    std::string text = _macros ? _macros->Text() + "\n" + entireText : entireText;
    // Tabs are removed, not turned into blanks, so they cannot separate tokens.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\t'; });

    if (!_commands.empty()) {
        // The filter is lifted now, as the new script may turn out to be malformed and never get to do so.
        StopAllRoutines();
        FinishCommands();
        _selectService->UnLock();
    }
    // Created at the first launch, when the container has been injected, and then kept, since it
    // holds the macros.
    if (!_fileLoader)
        _fileLoader.emplace(*_container);
    try {
        _commands = _fileLoader->ProcessLines(Strings::Split(text, '\n'));
    } catch (const ParseError& error) {
        // Its lines are counted from the first line of the macros, which stand ahead of it.
        throw ParseError("{} cannot run: {}", id.empty() ? "A script" : id, error.what());
    }
    StartRoutine(Run(_commands, std::move(onFinished), id));
}

void TxtCommandEngine::LaunchFromFile(const std::string& filename, Action<> onFinished) {
    const std::shared_ptr<TextAsset> file = Assets::TryLoad<TextAsset>(filename);
    if (!file)
        Log::Error("ERROR LOADING DIALOG FROM FILE {}", filename);
    // A missing file is run as an empty text, so the callback still comes.
    Launch(file ? file->Text() : "", std::move(onFinished), filename);
}

// The parameters are taken by value because the routine outlives the call to `Launch`, and its own
// list keeps the commands alive when `_commands` is emptied.
Routine TxtCommandEngine::Run(TxtCommands commands, Action<> onFinished, std::string id) {
    int step = 0;
    for (const std::shared_ptr<TxtCommandBase>& command : commands) {
        FilterTapsFor(*command);
        // A failing command must not end the script: that would leave every tap blocked.
        try {
            co_await command->Process();
        } catch (const std::exception& error) {
            Log::Exception(Error("Line {} of script {} failed: {}", command->LineNumber(), id, error.what()));
        }
        // A command that failed is reported and counted too.
        if (_engineEventListener)
            _engineEventListener->OnCommandCompleted(*command, ++step, id);
    }
    // Cleanup and unlocking come before the callback. If that launches another script, `_commands`
    // is already empty, so this routine is not stopped, and the new script's filter is not lifted
    // afterwards.
    FinishCommands();
    _selectService->UnLock();
    if (_engineEventListener)
        _engineEventListener->OnTxtFileCompleted(id);
    onFinished();
}

// `None` leaves the filter as it was, which lets one set by FILTER last through later commands.
void TxtCommandEngine::FilterTapsFor(const TxtCommandBase& command) {
    if (command.BlockType() == TxtCommandBase::eLockType::Lock)
        _selectService->Lock(InputConstants::LOCK_ALL_FILTER);
    else if (command.BlockType() == TxtCommandBase::eLockType::Background)
        _selectService->Lock(InputConstants::DIALOG_BACKGROUND_NAME);
}

void TxtCommandEngine::FinishCommands() {
    // Reaches commands that never started as well, so `OnFinish` has to cope with that.
    for (const std::shared_ptr<TxtCommandBase>& command : std::exchange(_commands, {}))
        command->OnFinish();
}

} // namespace Velkaro::Core
