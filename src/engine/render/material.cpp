/*
 * Registers a material's settings for reflection and finds its numbers by name the same way, so a
 * float that `Describe` leaves out is out of reach for `SetFloat` and `GetFloat`.
 */
#include "engine/render/material.h"

#include "engine/reflect/type.h"
#include "engine/text/strings.h"

namespace Velkaro::Engine {

namespace {

float* FindFloat(const Material& material, std::string_view written) {
    const std::string trimmed = Strings::Trim(written);
    // The view points into `trimmed`, which must therefore live until the lookup is done.
    std::string_view name = trimmed;
    if (name.starts_with('_'))
        name.remove_prefix(1);
    const BoundMember member = FindMember(Reflect(material), name);
    // Only floats pass, so "color" and "shading" count as unknown names here.
    return member && *member.info->value->type == typeid(float) ? static_cast<float*>(member.address) : nullptr;
}

} // namespace

void Material::Describe(Type<Material>& type) {
    type.Field<&Material::shading>("shading");
    type.Field<&Material::color>("color");
    type.Field<&Material::cover>("cover");
    type.Field<&Material::saturation>("saturation");
    type.Field<&Material::glow>("glow");
    type.Field<&Material::flashAmount>("flashAmount");
    type.Field<&Material::hitBlend>("hitBlend");
    type.Field<&Material::vignette>("vignette");
}

void Material::SetFloat(std::string_view name, float value) {
    if (float* member = FindFloat(*this, name))
        *member = value;
}

float Material::GetFloat(std::string_view name) const {
    const float* member = FindFloat(*this, name);
    return member ? *member : 0;
}

} // namespace Velkaro::Engine
