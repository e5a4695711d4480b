#include "survival/economy/effects/effects_system.h"

#include "engine/container/container.h"
#include "engine/core/scratch_list.h"
#include "engine/core/slabs.h"
#include "engine/reflect/type.h"

#include <algorithm>

namespace Velkaro::Drovane {

namespace {

/// How many effects a frame ends at most without its lists asking the heap for room.
constexpr std::size_t EndingsAtOnce = 16;

} // namespace

void EffectController::Describe(Engine::Type<EffectController>& type) {
    type.Inject<&EffectController::_applicatorService>();
    type.Inject<&EffectController::_eventsEmitter>();
}

EffectController::EffectController(const EffectParams& effectParams)
    : _type(effectParams.EffectType), _entityId(effectParams.EntityId), _value(effectParams.EffectValue),
      _totalTime(effectParams.EffectTime) {}

void EffectController::Tick(float deltaTime) {
    if (_totalTime > 0)
        _remainingTime -= deltaTime;
}

void EffectController::ApplyEffect() {
    _remainingTime = _totalTime;
    _applicatorService->Apply(*this);
    _eventsEmitter->OnEffectActivated(*this);
}

void EffectController::RemoveEffect() {
    _remainingTime = 0;
    _applicatorService->Deapply(*this);
    _eventsEmitter->OnEffectDeactivated(*this);
}

void EffectControllersFactory::Describe(Type<EffectControllersFactory>& type) {
    type.Inject<&EffectControllersFactory::_container>();
}

std::shared_ptr<IEffectController> EffectControllersFactory::Create(EffectParams effectParams) {
    // A trap's or a puddle's effect comes and goes in the middle of play: from the slabs.
    auto effect = std::allocate_shared<EffectController>(Slabs::Allocator<EffectController>(), effectParams);
    _container->Inject(*effect);
    return effect;
}

void EffectsSystem::Describe(Type<EffectsSystem>& type) {
    type.Inject<&EffectsSystem::_factory>();
}

void EffectsSystem::Initialize() {
    ++_revision;
    _effectsByEntityId.clear();
    _effectsToRemove.clear();
    // A frame may end the effects of a trap and of several puddles at once: room for them from the start.
    _effectsToRemove.reserve(EndingsAtOnce);
}

void EffectsSystem::Tick(float deltaTime) {
    _effectsToRemove.clear();
    for (auto& [entityId, effects] : _effectsByEntityId)
        for (const auto& effect : effects) {
            effect->Tick(deltaTime);
            if (effect->TotalTime() > 0 && effect->RemainingTime() <= 0)
                _effectsToRemove.push_back(effect);
        }
    // A copy, in a list that keeps its room: a deactivation may make or end effects, and the next tick reuses the list.
    ScratchList<std::shared_ptr<IEffectController>> ended;
    ended->reserve(_effectsToRemove.capacity());
    ended->assign(_effectsToRemove.begin(), _effectsToRemove.end());
    for (const auto& effect : *ended) {
        if (auto entry = _effectsByEntityId.find(effect->EntityId()); entry != _effectsByEntityId.end()) {
            EffectList& effects = entry.value();
            effects.erase(std::remove(effects.begin(), effects.end(), effect), effects.end());
            ++_revision;
            if (effects.empty())
                Forget(entry);
        }
        effect->RemoveEffect();
    }
}

void EffectsSystem::Dispose() {
    // Taken out first, so that whoever hears an ending sees no effect left rather than one about to go.
    const auto effectsByEntityId = std::exchange(_effectsByEntityId, {});
    ++_revision;
    for (const auto& [entityId, effects] : effectsByEntityId)
        for (const auto& effect : effects)
            effect->RemoveEffect();
    _effectsByEntityId.clear();
    _effectsToRemove.clear();
    ++_revision;
}

std::shared_ptr<IEffectController> EffectsSystem::Create(EffectParams effectParams) {
    std::shared_ptr<IEffectController> effect = _factory->Create(effectParams);
    auto [entry, added] = _effectsByEntityId.try_emplace(effectParams.EntityId);
    if (added && !_spareLists.empty()) {
        entry.value() = std::move(_spareLists.back());
        _spareLists.pop_back();
    }
    entry.value().push_back(effect);
    ++_revision;
    return effect;
}

void EffectsSystem::Forget(OrderedMap<int, EffectList>::iterator entry) {
    _spareLists.push_back(std::move(entry.value()));
    _spareLists.back().clear();
    _effectsByEntityId.erase(entry);
}

void EffectsSystem::RemoveEffect(int entityId, const std::shared_ptr<IEffectController>& effect) {
    if (!effect)
        return;
    effect->RemoveEffect();
    if (auto entry = _effectsByEntityId.find(entityId); entry != _effectsByEntityId.end()) {
        EffectList& effects = entry.value();
        effects.erase(std::remove(effects.begin(), effects.end(), effect), effects.end());
        ++_revision;
    }
}

bool EffectsSystem::HasEffectOfType(int entityId, eEffectType effectType) const {
    const auto entry = _effectsByEntityId.find(entityId);
    return entry != _effectsByEntityId.end() &&
           std::any_of(entry->second.begin(), entry->second.end(),
                       [&](const auto& effect) { return effect->Type() == effectType; });
}

const std::vector<std::shared_ptr<IEffectController>>& EffectsSystem::GetEntityEffects(int entityId) const {
    static const EffectList none;
    const auto entry = _effectsByEntityId.find(entityId);
    return entry == _effectsByEntityId.end() ? none : entry->second;
}

} // namespace Velkaro::Drovane
