/*
 * Keeps the city's yielding elements grouped by owner and turns them into resources when the turn
 * clock fires. A turn walks the groups once: prosperity goes to the model of its zone, other
 * yields are summed by resource, and a group with a place in the world may get a widget there. The
 * sums are paid after the walk. The groups are emptied on initialising and on disposing, so
 * elements must be added between the two.
 */
#include "city/simulation/generation/resources_generation_system.h"

#include "city/simulation/effects/world_resource_delta_widget.h"
#include "city/simulation/game/city_settings.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/turns/turn_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/text/numbers.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"

#include <cmath>

namespace Velkaro::Kelm {

namespace {

// The group with this owner is paid like the others but gets no world widget.
constexpr std::string_view PopulationOwnerId = "POPULATION_SYSTEM";

// Adds to what already waits at the zone, unrounded: with 3 waiting, a yield of 2.5 sets 5.5. An
// element of another kind has no zone to hold prosperity and is passed over.
void LeaveProsperityAtZone(const IResourceDeltaElement& element, double amount) {
    const auto* ofZone = dynamic_cast<const ZoneResourceDeltaElement*>(&element);
    if (!ofZone)
        return;
    KelmZoneModel& model = ofZone->Zone().KelmModel();
    model.SetProsperityToClaim(model.ProsperityToClaim() + amount);
    ofZone->Zone().RefreshProsperity();
}

void ShowWorldDeltas(Core::GlobalPoolSystem& pool, const std::string& ownerId, const ResourceDeltaElements& elements) {
    // The first element gives the place for the whole group, which has one owner. An empty group
    // or a null transform shows nothing.
    Transform* parent = elements.empty() ? nullptr : elements.front()->GetTransform();
    if (!parent)
        return;
    // The time sets this turn's widget apart from one that the same owner got on an earlier turn.
    const std::string widgetId = ownerId + ToText(Time::SinceStartup());
    const Ref<SceneObject> widget = pool.Spawn(CitySettings::Get().generalSettings.worldDeltaWidgetTemplate, widgetId);
    if (!widget)
        return;
    // Spawned at the origin and unturned, which is the local pose it keeps.
    widget->SetParent(&OwnerOf(*parent), Keep::LocalPose);
    SetLocalScaleOf(widget->GetTransform(), Vec3(1));
    Ref(widget->GetComponent<WorldResourceDeltaWidget>())->SetData(elements, widgetId);
}

} // namespace

void ResourcesGenerationSystem::Describe(Type<ResourcesGenerationSystem>& type) {
    type.Inject<&ResourcesGenerationSystem::_resourcesSystem>();
    type.Inject<&ResourcesGenerationSystem::_globalsSystem>();
    type.Inject<&ResourcesGenerationSystem::_turnSystem>();
    type.Inject<&ResourcesGenerationSystem::_globalPoolSystem>();
}

void ResourcesGenerationSystem::InitializeInternal() {
    _deltaElements.clear();
    _turnSystem->OnTurnPassed.AddOnce({this, &ResourcesGenerationSystem::OnTurnPassed});
}

void ResourcesGenerationSystem::DisposeInternal() {
    _turnSystem->OnTurnPassed.RemoveAllOf(*this);
    _deltaElements.clear();
}

void ResourcesGenerationSystem::AddElement(std::shared_ptr<IResourceDeltaElement> element) {
    ResourceDeltaElements& elements = _deltaElements[element->OwnerId()];
    // Compared by pointer, so two separate objects with the same owner and id both stay and both
    // yield.
    if (std::ranges::find(elements, element) == elements.end())
        elements.push_back(std::move(element));
}

void ResourcesGenerationSystem::RemoveElement(const IResourceDeltaElement& element) {
    // The element is sought under the owner id it reports now, which must be the one it was added
    // with. A group left empty stays in the map and adds nothing.
    if (ResourceDeltaElements* elements = FindValue(_deltaElements, element.OwnerId()))
        std::erase_if(*elements, [target = &element](const auto& other) { return other.get() == target; });
}

void ResourcesGenerationSystem::RemoveElement(const std::string& ownerId, std::string_view id) {
    ResourceDeltaElements* elements = FindValue(_deltaElements, ownerId);
    if (!elements)
        return;
    const auto found = std::ranges::find(*elements, id, &IResourceDeltaElement::Id);
    if (found != elements->end())
        elements->erase(found);
}

double ResourcesGenerationSystem::GetTotalDelta(eResource resource) const {
    double total = 0;
    for (const auto& [ownerId, elements] : _deltaElements)
        for (const std::shared_ptr<IResourceDeltaElement>& element : elements)
            if (element->Resource() == resource)
                total += element->DeltaValue();
    // Rounded after summing: 1.5 and 1.7 make 3.2 and give 3, where rounding each first would give
    // 2. A negative total moves away from zero, so -0.5 gives -1.
    return std::floor(total);
}

void ResourcesGenerationSystem::OnTurnPassed() {
    const bool showsDeltas = _globalsSystem->GetBool("show-world-deltas");
    // Holds the unrounded shares of all owners until the walk is over. Paying inside the loop
    // would cost each element its own fraction.
    OrderedMap<eResource, double> gains;
    for (const auto& [ownerId, elements] : _deltaElements) {
        for (const std::shared_ptr<IResourceDeltaElement>& element : elements) {
            if (element->Resource() == eResource::PROSPERITY)
                LeaveProsperityAtZone(*element, element->DeltaValue());
            else
                gains[element->Resource()] += element->DeltaValue();
        }
        if (showsDeltas && ownerId != PopulationOwnerId)
            ShowWorldDeltas(*_globalPoolSystem, ownerId, elements);
    }
    for (const auto& [resource, gain] : gains)
        _resourcesSystem->Find(resource)->Add(std::floor(gain));
}

} // namespace Velkaro::Kelm
