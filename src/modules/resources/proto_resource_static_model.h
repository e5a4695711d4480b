#pragma once

#include "modules/resources/resource_controller.h"
#include "rules/resources/resource_static_model.h"

namespace Velkaro::Prototype {

/// A resource in the game data of a game that is built from these modules.
struct ProtoResourceStaticModel : Core::ResourceStaticModel, IResourceStaticModel {
    static void Describe(Type<ProtoResourceStaticModel>& type);

    const std::string& Id() const override { return id; }
    const std::string& Resource() const override { return resource; }
    int Initial() const override { return initial; }
    bool Premium() const override { return premium; }
    const std::string& Icon() const override { return icon; }
    int MaxAmount() const override { return maxAmount; }
    bool IsGlobal() const override { return isGlobal; }

    int maxAmount = 0;
    bool isGlobal = false;
};

} // namespace Velkaro::Prototype
