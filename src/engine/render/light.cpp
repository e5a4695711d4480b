/*
 * Registers the light settings for reflection and keeps the render world's list of enabled lights,
 * the latest at the end.
 */
#include "engine/render/light.h"

#include "engine/reflect/type.h"
#include "engine/render/render_world.h"

namespace Velkaro::Engine {

void Lighting::Describe(Type<Lighting>& type) {
    type.Field<&Lighting::sun>("sun");
    type.Field<&Lighting::sunIntensity>("sunIntensity");
    type.Field<&Lighting::sky>("sky");
    type.Field<&Lighting::ground>("ground");
    type.Field<&Lighting::shadowStrength>("shadowStrength");
    type.Field<&Lighting::shadowDistance>("shadowDistance");
    type.Field<&Lighting::hazeStart>("hazeStart");
    type.Field<&Lighting::hazeEnd>("hazeEnd");
}

void Light::Describe(Type<Light>& type) {
    type.Base<Lighting>();
}

void Light::OnEnable() {
    RenderWorld::Current().lights.push_back(this);
}

void Light::OnDisable() {
    // Erasing keeps the order of the others, so when the newest light goes, the one enabled before
    // it is last again.
    std::erase(RenderWorld::Current().lights, this);
}

} // namespace Velkaro::Engine
