#include "engine/types.h"

#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
    types.Add<Camera, Light, MeshRenderer, ParticleSystem, Mesh, Material>();
}

} // namespace Velkaro::Engine
