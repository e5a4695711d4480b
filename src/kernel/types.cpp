/*
 * Adds the kernel's components, tasks, installers and assets to the type registry in a single
 * function. The includes supply the class definitions that the `Add` calls name, so a type added
 * here needs its header above as well as an entry below. Interfaces such as `ITaskManager` and
 * `IColorLibrary` are not listed; their implementations are.
 */
#include "kernel/types.h"

#include "engine/reflect/type_registry.h"
#include "kernel/audio/audio_installer.h"
#include "kernel/audio/audio_players.h"
#include "kernel/bus/message_bus_installer.h"
#include "kernel/components/app_components.h"
#include "kernel/components/camera_components.h"
#include "kernel/components/detectors.h"
#include "kernel/components/material_flasher.h"
#include "kernel/data/data_reader.h"
#include "kernel/data/dataset_repository.h"
#include "kernel/data/template_collection_loader.h"
#include "kernel/diagnostics/assertion_system.h"
#include "kernel/json/json_installer.h"
#include "kernel/mvc/controller_installer.h"
#include "kernel/mvc/pooled_controllers.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/pools/object_pool.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/restart/restart_tasks.h"
#include "kernel/scenes/kernel.h"
#include "kernel/scenes/kernel_installers.h"
#include "kernel/scenes/scene_controller.h"
#include "kernel/scenes/scene_tasks.h"
#include "kernel/settings/example_settings.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "kernel/tasks/startup_tasks.h"
#include "kernel/tasks/task.h"
#include "kernel/tasks/task_manager.h"
#include "kernel/utils/color_library.h"

namespace Velkaro::Core {

void RegisterKernelTypes(TypeRegistry& types) {
    types.Add<DIMessageBusInstaller>();
    // `Task` is of use by itself: its default `DoStart` completes at once, so a bare one can
    // gather several dependencies into a single node that others wait for.
    types.Add<Task, TaskCacheable, TaskManager, DITaskManagerInstaller>();
    types.Add<Kernel, SceneController, DIKernelInstaller, DIContainerInstaller>();
    // `TaskInitRegionChat` overrides nothing, so it completes as soon as its dependencies have, by
    // way of `Task::DoStart`.
    types.Add<TaskWait, TaskInitLocale, TaskInitRegionChat>();
    types.Add<TaskStartKernel, TaskStopKernel, TaskEnterInitialScene, TaskEnterScene>();
    types.Add<TaskUnloadScene, TaskSetSceneContext>();
    types.Add<RestartManager, TaskRestart, TaskEnableInactivityCheck>();
    // `ColorLibrary` is the asset and `DIColorLibraryInstaller` the component that refers to it
    // and binds it.
    types.Add<DIContainerFinder, ExampleSettings, ColorLibrary, DIColorLibraryInstaller>();
    types.Add<AudioInstaller, PlayMusic, TaskStartMusic, RandomSoundPlayer>();
    types.Add<ObjectPool, GlobalPoolSystem>();
    types.Add<GenericPooledController, PooledByTypeController, DIControllerInstaller, Mvc::TaskInitControllers>();
    types.Add<DataReader, DataReaderTester, LocalDatasetRepository, ResourcesDatasetRepository>();
    types.Add<TemplateCollectionLoaderModuleInstaller>();
    types.Add<DiAssertionSystemInstaller>();
    types.Add<SetupTargetFrameRate, RoutineExecutor, CopyToClipboard, MaterialFlasher>();
    types.Add<LookAtCamera, OverlayMainCamera, SnapshotCamera, WorldCanvasFitter>();
    types.Add<ClickDetector, RotateTargetByTouch, RangeDetector>();
    types.Add<DIJsonInstaller>();
}

} // namespace Velkaro::Core
