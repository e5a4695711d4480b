#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Engine {
class AudioClip;
}

namespace Velkaro::Core {
class ILoadService;
class IMusicService;
class ISaveService;
} // namespace Velkaro::Core

namespace Velkaro::Drovane {

class DrovaneGameSystem;
class IGameStateSystem;

// The game scene's start, in the order that the systems rely on: initialise the game, load the save file
// (`Prototype::TaskLoadData`), hand the save over; only then what reads the restored state.

class TaskInitializeGame final : public Core::Task {
public:
    static void Describe(Type<TaskInitializeGame>& type);

private:
    void DoStart() override;

    Injected<DrovaneGameSystem> _gameSystem;
};

/// Hands the loaded save to the systems, then turns the game `RUNTIME`. A load that throws completes nothing.
class TaskLoadPersistence final : public Core::Task {
public:
    static void Describe(Type<TaskLoadPersistence>& type);

private:
    void DoStart() override { StartRoutine(Load()); }
    Routine Load();

    Injected<Core::ISaveService> _saveService;
    Injected<Core::ILoadService> _loadService;
    Injected<IGameStateSystem> _gameStateSystem;
};

class TaskResumeGame final : public Core::Task {
public:
    static void Describe(Type<TaskResumeGame>& type);

private:
    void DoStart() override;

    Injected<DrovaneGameSystem> _gameSystem;
};

class TaskPlayLoopedSong final : public Core::Task {
public:
    static void Describe(Type<TaskPlayLoopedSong>& type);

private:
    void DoStart() override;

    std::shared_ptr<Engine::AudioClip> _song;
    bool _continueWithPlaylist = true;
    Injected<Core::IMusicService> _musicService;
};

class TaskPlayMusicOneShot final : public Core::Task {
public:
    static void Describe(Type<TaskPlayMusicOneShot>& type);

private:
    void DoStart() override;

    std::shared_ptr<Engine::AudioClip> _splashMusic;
    Injected<Core::IMusicService> _musicService;
};

class TaskDisposeGame final : public Core::Task {
public:
    static void Describe(Type<TaskDisposeGame>& type);

private:
    void DoStart() override;

    Injected<DrovaneGameSystem> _gameSystem;
};

class TaskPauseGame final : public Core::Task {
public:
    static void Describe(Type<TaskPauseGame>& type);

private:
    void DoStart() override;

    Injected<DrovaneGameSystem> _gameSystem;
};

} // namespace Velkaro::Drovane
