#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "survival/world/camp/camp_ports.h"

#include <string>
#include <vector>

namespace Velkaro::Drovane {

class ILevelsSystem;

struct CampConstants {
    static constexpr std::string_view CAMP_SCENE_NAME = "Drovane - Camp";
};

class ICampSceneService {
public:
    virtual ~ICampSceneService() = default;

    virtual Routine LoadCampScene() = 0;
    virtual Routine UnloadCampScene() = 0;
};

class ICampLevelsService {
public:
    virtual ~ICampLevelsService() = default;

    virtual int CurrentLevel() const = 0;
};

/// What the rest of the game does as the camp comes and goes: its cameras join the world camera's stack.
class ICampEventsEmitter {
public:
    virtual ~ICampEventsEmitter() = default;

    virtual void OnBeforeLoadingCampScene() = 0;
    virtual void OnAfterLoadingCampScene() = 0;
    virtual void OnBeforeUnloadingCampScene() = 0;
    virtual void OnAfterUnloadingCampScene() = 0;
};

/// A camp decoration, shown in its range of levels, both ends included.
class CampVisual final : public Component {
public:
    static void Describe(Type<CampVisual>& type);

    void Refresh(int level);

private:
    int _minLevel = 0;
    bool _hasMaxLevel = false;
    int _maxLevel = 0;
};

/// Every camp decoration below it, inactive ones too.
class CampVisuals final : public Component {
public:
    void RefreshVisuals(int currentLevel);

private:
    void OnCreate() override;

    std::vector<Ref<CampVisual>> _campVisuals;
};

class CampVisualsUseCases {
public:
    /// Logs when the camp holds no decorations.
    void RefreshVisuals(int currentLevel);
};

class CampSystem final : public ICampSystem {
public:
    static void Describe(Type<CampSystem>& type);

    void Initialize() override {}
    void Dispose() override {}
    Routine LoadCamp() override;
    Routine UnloadCamp() override;

private:
    Injected<CampVisualsUseCases> _visualsUseCases;
    Injected<ICampSceneService> _sceneService;
    Injected<ICampLevelsService> _levelsService;
    Injected<ICampEventsEmitter> _eventsEmitter;
};

class CampSceneService final : public ICampSceneService {
public:
    static void Describe(Type<CampSceneService>& type);

    Routine LoadCampScene() override;
    Routine UnloadCampScene() override;

private:
    Injected<Container> _container;
};

class CampLevelsService final : public ICampLevelsService {
public:
    static void Describe(Type<CampLevelsService>& type);

    int CurrentLevel() const override;

private:
    Injected<ILevelsSystem> _levelsSystem;
};

class CampEventsEmitter final : public ICampEventsEmitter {
public:
    void OnBeforeLoadingCampScene() override {}
    /// Each camera at the top of the camp goes right after the first overlay of the world camera.
    void OnAfterLoadingCampScene() override;
    void OnBeforeUnloadingCampScene() override;
    void OnAfterUnloadingCampScene() override {}
};

class TaskLoadCamp final : public Core::Task {
public:
    static void Describe(Type<TaskLoadCamp>& type);

private:
    void DoStart() override { StartRoutine(Load()); }
    Routine Load();

    Injected<ICampSystem> _campSystem;
};

class CampModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
