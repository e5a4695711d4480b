/*
 * Re-checks conditions when something they depend on changes, and reports when a whole group
 * holds. Notify on a channel calls Check on its subscribers; a requirement that holds may then
 * report to its RequirementsBehaviour, which looks at the full group and tells the listener on its
 * object. The system keeps plain pointers to the receivers, so each must stay alive while
 * subscribed.
 */
#include "survival/economy/requirements/requirements_system.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace Velkaro::Drovane {

namespace {

// Compares pointers, not contents. A config with the same receiver but newly made debug data is a
// different one, so UnSubscribe needs the DebugData object that was subscribed.
bool SameConfig(const RequirementCheckerConfig& a, const RequirementCheckerConfig& b) {
    return a.Receiver == b.Receiver && a.DebugData == b.DebugData;
}

} // namespace

void RequirementsSystem::Describe(Type<RequirementsSystem>&) {}

void RequirementsSystem::Initialize() {
    _receivers.clear();
    _receiversToRemove.clear();
}

void RequirementsSystem::Dispose() {
    _receivers.clear();
    _receiversToRemove.clear();
}

void RequirementsSystem::Subscribe(const std::string& channel, const RequirementCheckerConfig& config) {
    std::vector<RequirementCheckerConfig>& list = _receivers[channel];
    if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return SameConfig(entry, config); }))
        list.push_back(config);
}

void RequirementsSystem::Notify(const std::string& channel) {
    if (!_receivers.count(channel))
        return;
    _receiversToRemove.clear();
    // A copy: a receiver must not change the channel while it is told, but one that does breaks nothing here.
    const std::vector<RequirementCheckerConfig> receivers = _receivers.at(channel);
    for (const RequirementCheckerConfig& config : receivers) {
        try {
            // Thrown inside the try, so that a null receiver is logged and removed in the same way
            // as one that fails.
            if (!config.Receiver)
                throw std::runtime_error("no receiver");
            if (config.Receiver->ShouldBeRemoved())
                _receiversToRemove.push_back(config);
            else
                config.Receiver->Check();
            // Asked again because Check may have made it want to leave. One that already wanted to
            // is listed twice, and its second entry finds nothing to erase, as Subscribe keeps a
            // config once per channel.
            if (config.Receiver->ShouldBeRemoved())
                _receiversToRemove.push_back(config);
        } catch (const std::exception& error) {
            Log::Error("RequirementsSystem: The receiver has caused an exception and has been removed. DebugData = {} "
                       "Exception = {}",
                       config.DebugData ? config.DebugData->ToString() : std::string(), error.what());
            _receiversToRemove.push_back(config);
        }
    }
    // Looked up again, since a receiver may have called Dispose during the walk and emptied the
    // map.
    if (!_receivers.count(channel))
        return;
    std::vector<RequirementCheckerConfig>& list = _receivers.at(channel);
    // Erases from the live list and not from the copy, so subscriptions made during the walk are
    // kept.
    for (const RequirementCheckerConfig& config : _receiversToRemove) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return SameConfig(entry, config); });
        if (found != list.end())
            list.erase(found);
    }
}

void RequirementsSystem::UnSubscribe(const std::string& channel, const RequirementCheckerConfig& config) {
    auto* list = FindValue(_receivers, channel);
    if (!list)
        return;
    const auto found =
        std::find_if(list->begin(), list->end(), [&](const auto& entry) { return SameConfig(entry, config); });
    if (found != list->end())
        list->erase(found);
}

std::vector<RequirementCheckerConfig> RequirementsSystem::Receivers(const std::string& channel) const {
    return ValueOr(_receivers, channel);
}

void RequirementsBehaviour::Describe(Type<RequirementsBehaviour>& type) {
    type.Base<Engine::Component>();
}

void RequirementsBehaviour::InitializeComponent() {
    // Assigning drops an earlier list before the children are added. One requirement here and two
    // below give 1 + 3 = 4 entries, and the object's own is checked twice in a full check.
    _requirements = Owner().GetComponents<IRequirement>();
    for (IRequirement* requirement : Owner().GetComponentsInChildren<IRequirement>(Engine::Search::IncludeInactive))
        _requirements.push_back(requirement);
    _allRequirementsSatisfied = GetComponent<IAllRequirementsSatisfied>();
    for (IRequirement* requirement : _requirements)
        requirement->SetRequirementSatisfied(this);
    _isInitialized = true;
}

void RequirementsBehaviour::OnRequirementSatisfied(IRequirement&) {
    CheckAll();
}

bool RequirementsBehaviour::AllRequirementsAreSatisfied() const {
    // True before initialisation, and also for an empty group. An empty group still does not reach
    // the listener, because CheckAll runs on a requirement's report.
    if (!_isInitialized)
        return true;
    return std::all_of(_requirements.begin(), _requirements.end(),
                       [](const IRequirement* requirement) { return requirement->Satisfied(); });
}

void RequirementsBehaviour::CheckAllRequirements(bool callListener) {
    // CheckAll reads this flag when a requirement reports from within Check. It goes back to true
    // after the loop, so that later reports from a channel reach the listener.
    _callListener = callListener;
    for (IRequirement* requirement : _requirements)
        requirement->Check();
    _callListener = true;
}

void RequirementsBehaviour::CheckAll() {
    // Nothing remembers that the listener was told: each report that finds the whole group
    // satisfied calls it again.
    if (AllRequirementsAreSatisfied() && _callListener && _allRequirementsSatisfied)
        _allRequirementsSatisfied->OnAllRequirementsSatisfied();
}

void RequirementsDomainInstaller::InstallBindings(Container& container) {
    container.Bind<RequirementsSystem>().As<IRequirementsSystem>();
}

// The domain installer makes the one binding; the other two are empty.
void RequirementsModuleInstaller::InstallBindings(Container& container) {
    RequirementsDomainInstaller().InstallBindings(container);
    RequirementsServicesInstaller().InstallBindings(container);
    RequirementsUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
