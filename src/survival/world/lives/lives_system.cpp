/*
 * Turns server time into lives and asks for a save after each change. `LivesSystem` itself holds
 * just two clocks, when the next life is due and when infinite lives end; the count stays in the
 * `lives` resource, reached through `LivesDataService`. A tick pays out the lives that have come
 * due, spending a life starts the recovery clock, and reaching the maximum stops it with -1.
 * `LivesEventsEmitter` receives the changes and saves.
 */
#include "survival/world/lives/lives_system.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "modules/globals/globals.h"
#include "modules/resources/resource_controller.h"
#include "modules/resources/resources_system.h"
#include "server/clock/server_time_controller.h"
#include "server/save/save_service.h"
#include "survival/economy/resources/resource_type.h"

namespace Velkaro::Drovane {

void LivesSystem::Describe(Type<LivesSystem>& type) {
    type.Inject<&LivesSystem::_dataService>();
    type.Inject<&LivesSystem::_eventsEmitter>();
    type.Inject<&LivesSystem::_serverTime>();
}

int LivesSystem::Now() const {
    return _serverTime->GetServerTimestamp();
}

int LivesSystem::Lives() const {
    return _dataService->GetLives();
}

bool LivesSystem::HasInfiniteLives() const {
    return Now() < _infiniteLivesTimestamp;
}

bool LivesSystem::HasLives() const {
    return _dataService->HasLives();
}

int LivesSystem::MaxLives() const {
    return _dataService->GetMaxLives();
}

bool LivesSystem::HasMaxLives() const {
    return _dataService->HasMaxLives();
}

void LivesSystem::Tick(float) {
    if (_nextLifeTimestamp == -1 || _dataService->HasMaxLives())
        return;
    const int now = Now();
    if (now < _nextLifeTimestamp)
        return;
    const int lives = _dataService->GetLives();
    const int maxLives = _dataService->GetMaxLives();
    const int interval = _dataService->GetLifeRecoveredTime();
    int count = 0;
    // Pays one life per interval passed and moves the due time by whole intervals, so time already
    // waited towards the next life is kept. With 1 of 5 lives, due at 1000, an interval of 600 and
    // now 2300, the due time goes to 1600, 2200 and 2800: three lives are added and the fourth is
    // due at 2800.
    do {
        if (count + lives >= maxLives)
            break;
        _nextLifeTimestamp += interval;
        ++count;
    } while (now >= _nextLifeTimestamp);
    if (count > 0)
        AddLives(count);
}

void LivesSystem::AddLives(int amount) {
    _dataService->AddLives(amount);
    // Stopping the clock here lets the next spent life start a full interval of its own.
    if (_dataService->HasMaxLives())
        _nextLifeTimestamp = -1;
    _eventsEmitter->OnLifeAdded();
}

void LivesSystem::ConsumeLife(std::function<void(bool)> onComplete) {
    // On this path `onComplete` is not called, not even with false.
    if (HasInfiniteLives())
        return;
    _dataService->ConsumeLife([this, onComplete = std::move(onComplete)](bool spent) {
        if (spent) {
            // A running clock is left alone, so spending a second life doesn't push back the one
            // already on its way.
            if (_nextLifeTimestamp == -1)
                _nextLifeTimestamp = Now() + _dataService->GetLifeRecoveredTime();
            _eventsEmitter->OnLifeConsumed();
        }
        if (onComplete)
            onComplete(spent);
    });
}

void LivesSystem::AddInfiniteLivesTime(int time) {
    // Going through `AddLives` also stops the recovery clock. The emitter is called again below
    // because the new end is set only after this first call.
    AddLives(MaxLives() - Lives());
    _infiniteLivesTimestamp = Now() + time;
    _eventsEmitter->OnInfiniteLivesTimeAdded();
}

LivesPersistentModel LivesSystem::GeneratePersistentModel() const {
    return {.nextLifeTimestamp = _nextLifeTimestamp, .infiniteLivesTimestamp = _infiniteLivesTimestamp};
}

void LivesSystem::LoadPersistentModel(const LivesPersistentModel* model) {
    if (!model)
        return;
    // `Initialize` and `Dispose` reset this clock to -1, so a loaded value lasts only if loading
    // comes after `Initialize`.
    _nextLifeTimestamp = model->nextLifeTimestamp;
    _infiniteLivesTimestamp = model->infiniteLivesTimestamp;
}

namespace {

Ref<Prototype::IResourceController> LivesResource(const Prototype::IResourcesSystem& resources) {
    return resources.Find(EnumName(eResource::lives));
}

} // namespace

void LivesDataService::Describe(Type<LivesDataService>& type) {
    type.Inject<&LivesDataService::_globals>();
    type.Inject<&LivesDataService::_resources>();
}

int LivesDataService::GetLives() const {
    const Ref<Prototype::IResourceController> lives = LivesResource(*_resources);
    return lives ? static_cast<int>(lives->Amount()) : 0;
}

int LivesDataService::GetMaxLives() const {
    const Ref<Prototype::IResourceController> lives = LivesResource(*_resources);
    return lives ? static_cast<int>(lives->MaxAmount()) : 0;
}

bool LivesDataService::HasMaxLives() const {
    const Ref<Prototype::IResourceController> lives = LivesResource(*_resources);
    // False without the resource, though both amounts then read as 0; a tick still adds nothing,
    // as its loop stops at 0 >= 0.
    return lives && lives->Amount() >= lives->MaxAmount();
}

int LivesDataService::GetLifeRecoveredTime() const {
    return _globals->GetInt(LIFE_RECOVERED_TIME_KEY);
}

void LivesDataService::AddLives(int amount) {
    if (const Ref<Prototype::IResourceController> lives = LivesResource(*_resources))
        lives->Add(amount);
}

void LivesDataService::ConsumeLife(std::function<void(bool)> onComplete) {
    const Ref<Prototype::IResourceController> lives = LivesResource(*_resources);
    // With no life to spend, the answer comes before this method returns.
    if (!lives || GetLives() < 1) {
        if (onComplete)
            onComplete(false);
        return;
    }
    lives->Spend(1, {NoOwner{}, [onComplete = std::move(onComplete)](bool spent) {
                         if (onComplete)
                             onComplete(spent);
                     }});
}

void LivesEventsEmitter::Describe(Type<LivesEventsEmitter>& type) {
    type.Inject<&LivesEventsEmitter::_saveService>();
}

void LivesEventsEmitter::Save() {
    _saveService->Save();
}

void LivesModuleInstaller::InstallBindings(Container& container) {
    container.Bind<LivesSystem>().As<ILivesSystem>();
    container.Bind<LivesDataService>().As<ILivesDataService>();
    container.Bind<LivesEventsEmitter>().As<ILivesEventsEmitter>();
}

} // namespace Velkaro::Drovane
