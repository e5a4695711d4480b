/*
 * Lists this layer's classes in the type registry, in one call that the program's start-up code
 * can make. The groups follow the modules and have no effect on each other. A class that is to be
 * found by name has to be added here, along with the header that declares it.
 */
#include "modules/types.h"

#include "engine/reflect/type_registry.h"
#include "modules/buttons/buy_button.h"
#include "modules/buttons/toggle_button.h"
#include "modules/camera/camera_actions.h"
#include "modules/camera/camera_bounds.h"
#include "modules/camera/camera_service.h"
#include "modules/camera/camera_zoom.h"
#include "modules/globals/globals.h"
#include "modules/menus/menu.h"
#include "modules/menus/menu_stack.h"
#include "modules/menus/visibility_animation.h"
#include "modules/resources/resources_module.h"
#include "modules/rewards/flying_reward.h"
#include "modules/rewards/value_cache_system.h"
#include "modules/save/task_load_data.h"
#include "modules/selection/select_service.h"
#include "modules/settings/base_prototype_settings.h"
#include "modules/statistics/statistics.h"
#include "modules/tree/sample_tree.h"
#include "modules/widgets/alert_widget.h"
#include "modules/widgets/pagination.h"
#include "modules/widgets/timed_job_view.h"

namespace Velkaro::Prototype {

void RegisterModulesTypes(TypeRegistry& types) {
    types.Add<ResourcesModuleInstaller, ResourcesHacks, GlobalsModuleInstaller, StatisticsModuleInstaller>();
    // This covers the base settings class; a class that a game derives from it is a separate type
    // with a name of its own.
    types.Add<BasePrototypeSettings, TaskLoadData>();
    types.Add<Menu, MenuStack>();
    types.Add<ShowUpUIAnimation, SlideFromBottomUIAnimation, FadeUIAnimation, AnimatorVisibilityAnimation>();
    types.Add<BasicButton, BuyButton, BuyButtonRepeatable, ToggleButton>();
    types.Add<AlertWidget, PaginationDotsWidget, PaginationScroll, TimedJobView>();
    types.Add<TreeWidget, TreeRowWidgetPool, TreeNodeLinesPool>();
    // Registered beside the real tree classes, as a derived type is not covered by its base's
    // entry even when it adds no members.
    types.Add<TestTreeWidget, TestTreeRowWidgetPool, TestTreeNodeWidget>();
    types.Add<ValueCacheSystem, FlyingReward, FlyingRewardTarget>();
    types.Add<CameraService, CameraBounds3d, CameraInsideVolume3d, CameraBounds3dZoom>();
    types.Add<CameraModuleInstaller, CameraGameInstaller, SelectModuleInstaller>();
    types.Add<CenterCameraOnElement, CenterCameraOnPoint, LockCamera, LockCameraOnElement,
              UnlockCameraFromSceneElement>();
}

} // namespace Velkaro::Prototype
