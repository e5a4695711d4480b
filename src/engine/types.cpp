/*
 * Registers the engine's classes with the registry it is given, one group to a line. Nothing is
 * kept here: the single function passes each class to the caller's registry, and hands the same
 * registry on for the interface classes. A new engine class must join one of these lists, or those
 * of the interface, before this call makes it known.
 */
#include "engine/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/feedback_player.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_actions.h"
#include "engine/input/on_screen_stick.h"
#include "engine/navigation/hex_grid.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/path_requester.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/development_only.h"
#include "engine/scene/square_grid.h"
#include "engine/scene/transform.h"
#include "engine/state/state_graph.h"
#include "engine/ui/ui_types.h"

namespace Velkaro::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform, DevelopmentOnly, SquareGrid>();
    types.Add<StateGraph>();
    types.Add<Animator, AnimationPlayer, FeedbackPlayer, AnimatorOverride>();
    types.Add<AudioSource, AudioListener>();
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, Rigidbody>();
    types.Add<HexGrid, PathGrid, PathRequester, PathFollower>();
    // The interface keeps its own list, so a new control or layout class belongs there and not in
    // the calls around this one.
    RegisterInterfaceTypes(types);
    types.Add<Camera, Light, MeshRenderer, ParticleSystem, Mesh, Material>();
    types.Add<FollowCamera, CameraStack>();
    types.Add<PlayerInput, OnScreenControl, OnScreenStick>();
}

} // namespace Velkaro::Engine
