#pragma once

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/installer.h"
#include "survival/economy/requirements/requirements_ports.h"
#include "survival/world/components/components_system.h"

#include <string>
#include <vector>

namespace Velkaro::Drovane {

/// Keeps, per channel, the requirements to check when it is notified, in the order they subscribed.
class RequirementsSystem final : public Engine::Object, public IRequirementsSystem {
public:
    static void Describe(Type<RequirementsSystem>& type);

    void Initialize() override;
    void Dispose() override;
    void Subscribe(const std::string& channel, const RequirementCheckerConfig& config) override;
    void Notify(const std::string& channel) override;
    void UnSubscribe(const std::string& channel, const RequirementCheckerConfig& config) override;

    /// Of the channel; empty for one nobody subscribed to.
    std::vector<RequirementCheckerConfig> Receivers(const std::string& channel) const;

private:
    Engine::OrderedMap<std::string, std::vector<RequirementCheckerConfig>> _receivers;
    std::vector<RequirementCheckerConfig> _receiversToRemove;
};

/// Groups the requirements of its object and of its children, and tells the object's listener when all hold.
class RequirementsBehaviour final : public Engine::Component,
                                    public IComponentInitializable,
                                    public IRequirementSatisfied,
                                    public IRequirementsBehaviour {
public:
    static void Describe(Type<RequirementsBehaviour>& type);

    /// Its own object's requirements, then those of the object and all below it: its own appear twice.
    void InitializeComponent() override;
    void OnRequirementSatisfied(IRequirement& requirement) override;
    bool AllRequirementsAreSatisfied() const override;
    void CheckAllRequirements(bool callListener) override;

    const std::vector<IRequirement*>& Requirements() const { return _requirements; }

private:
    void CheckAll();

    std::vector<IRequirement*> _requirements;
    IAllRequirementsSatisfied* _allRequirementsSatisfied = nullptr;
    bool _callListener = true;
    bool _isInitialized = false;
};

class RequirementsDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class RequirementsServicesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class RequirementsUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class RequirementsModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
