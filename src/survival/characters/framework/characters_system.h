#pragma once

#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/characters/framework/character_ports.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velkaro::Engine {
class Sprite;
}

namespace Velkaro::Drovane {

class IComponentsSystem;

/// One kind of character: its templates and which controller drives it.
struct Character2Template {
    static constexpr std::string_view DEFAULT = "default";

    static void Describe(Engine::Type<Character2Template>& type);

    /// Also the tag of every character made from it.
    std::string Type;
    /// One is chosen at random for each new character.
    std::vector<Ref<Transform>> Templates;
    /// What the character factory is asked for.
    std::string ControllerType = std::string(DEFAULT);
    std::shared_ptr<Sprite> Icon;
};

/// The kinds of character of the game, in "settings/CharactersSettings".
class CharactersSettings : public Core::ProjectWideSettings<CharactersSettings> {
public:
    static void Describe(Type<CharactersSettings>& type);

    void SetupFirstTime() override { Characters.clear(); }
    /// The first with exactly that type, or null.
    const Character2Template* GetCharacterSettings(const std::string& type) const;

    std::vector<Character2Template> Characters;
};

/// The controller of a character that needs nothing of its own: it drives the parts that its scene object carries.
class CharacterControllerDefault : public virtual ICharacterController, public ICharacterNavigatorEventsEmitter {
public:
    int Id() const override { return _id; }
    bool IsInteractable() const override { return _isInteractable; }
    void SetIsInteractable(bool isInteractable);
    ICharacterNavigator* Navigator() const override { return _navigator; }
    ICharacterDepositAdapter* Deposit() const override { return _deposit; }
    ICharacterAnimations* Animations() const override { return _animations; }
    ICharacterBrain* Brain() const override { return _brain; }

    void Initialize(int id, std::shared_ptr<CharacterControllerConfig> config) override;
    void Dispose() override;
    std::string GetTag() const override { return _tag; }
    bool HasTag(std::string_view tag) const override { return _tag == tag; }
    void SetTag(const std::string& tag) override { _tag = tag; }
    void Tick(float deltaTime) override;
    void FixedTick(float deltaTime) override;
    void WalkTo(Vec3 targetPosition, Quat targetRotation, std::function<void(bool)> onCompletedOrCanceled) override;
    /// Only while the navigator moves.
    void CancelWalk() override;
    Vec3 GetPosition(ICharacterPositions position) const override;
    Transform& GetTransform(ICharacterPositions position) const override;

    void OnStart() override {}
    void OnMoving(float, Vec3) override {}
    void OnArrived() override;

protected:
    /// Initialises each part that is present: navigator, brain, animations, deposit.
    virtual void InitializeInternal(int id, const std::shared_ptr<CharacterControllerConfig>& config);
    virtual void DisposeInternal() {}
    virtual void OnInteractableChanged(bool /*isInteractable*/) {}

    const std::shared_ptr<CharacterControllerConfig>& Config() const { return _config; }

    int _id = 0;
    ICharacterNavigator* _navigator = nullptr;
    ICharacterBrain* _brain = nullptr;
    ICharacterGetPositions* _positions = nullptr;
    ICharacterAnimations* _animations = nullptr;
    ICharacterDepositAdapter* _deposit = nullptr;
    std::shared_ptr<CharacterControllerConfig> _config;
    bool _isInteractable = false;
    std::string _tag;
    std::function<void(bool)> _currentWalkCallback;
};

/// The character component on a character's root object: the named points of its body, and the binding of a made
/// controller to the parts that the object carries.
class CharacterControllerBehaviour : public Component,
                                     public ICharacterControllerResolver,
                                     public ICharacterGetPositions,
                                     public ICharacterSensorDetectable {
public:
    static void Describe(Type<CharacterControllerBehaviour>& type);

    int Id() const override { return _id; }
    void InitializeCharacter(std::shared_ptr<ICharacterController> character, int id) override;
    /// An unassigned point is the component's own position.
    Vec3 GetPositionFor(ICharacterPositions position) const override;
    Transform& GetTransform(ICharacterPositions position) const override;
    using Component::GetTransform;
    /// Throws `CharacterControllerNotFoundException` while unbound.
    ICharacterController* Character() const override;
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    std::string GetTag() const override;

protected:
    /// The configuration that the controller gets, empty.
    virtual std::shared_ptr<CharacterControllerConfig> MakeConfig() const;
    /// Gathers the parts into it.
    virtual void FillConfig(CharacterControllerConfig& config);

    Ref<Transform> _centerPoint;
    Ref<Transform> _rootPoint;
    Ref<Transform> _carryPoint;
    Ref<Transform> _headPoint;
    std::shared_ptr<ICharacterController> _characterController;
    ICharacterNavigator* _navigator = nullptr;
    ICharacterBrain* _brain = nullptr;
    ICharacterAnimations* _animations = nullptr;
    ICharacterDepositAdapter* _characterDeposit = nullptr;
    int _id = 0;

private:
    Transform* PointFor(ICharacterPositions position) const;
};

/// Makes the scene side of characters from the settings' templates, through the global pool.
class CharactersSystemRepository final : public ICharactersSystemRepository {
public:
    static void Describe(Type<CharactersSystemRepository>& type);

    std::shared_ptr<ICharacterController>
    CreateCharacter(int id, const std::string& characterType,
                    std::function<void(const std::shared_ptr<ICharacterController>&)> onCharacterCreated) override;
    /// An unknown id does nothing.
    void DespawnCharacter(int id) override;

private:
    void LoadSettings();

    Injected<Transform> _parentTransform;
    Injected<IComponentsSystem> _componentsSystem;
    Injected<Container> _container;
    Injected<ICharacterFactory> _factory;
    /// A scene may bind its own; otherwise the project's file is read.
    Injected<CharactersSettings> _boundSettings;
    std::shared_ptr<CharactersSettings> _characterSettings;
    std::unordered_map<std::string, Character2Template> _templates;
    std::unordered_map<int, Ref<Engine::SceneObject>> _objects;
};

/// The live characters of a level.
class CharactersSystem final : public ICharactersSystem {
public:
    static constexpr std::string_view PLAYER_TAG = "PLAYER";

    static void Describe(Type<CharactersSystem>& type);

    std::vector<std::shared_ptr<ICharacterController>> Characters() const override;
    void Initialize() override;
    void Dispose() override;
    /// Over the characters as they stand when it starts: one despawned meanwhile is skipped, one made meanwhile
    /// waits for the next frame.
    void Tick(float deltaTime) override;
    void FixedTick(float deltaTime) override;
    std::shared_ptr<ICharacterController> Create(const std::string& type) override;
    void Despawn(int id) override;
    void DespawnAll() override;
    std::shared_ptr<ICharacterController> GetPlayerCharacter() const override;
    std::vector<std::shared_ptr<ICharacterController>> GetCharactersByType(const std::string& type) const override;
    std::shared_ptr<ICharacterController> Find(int id) const override;
    std::vector<std::shared_ptr<ICharacterController>> Find(const Filter& filter) const override;
    std::shared_ptr<ICharacterController> FindFirst(const Filter& filter) const override;
    std::optional<std::uint64_t> Revision() const override { return _revision; }

private:
    struct Entry {
        int id = 0;
        std::shared_ptr<ICharacterController> controller;
    };
    /// A controller as a walk over the characters found it, and where.
    struct Taken {
        std::size_t slot = 0;
        std::shared_ptr<ICharacterController> controller;
    };

    void Add(int id, std::shared_ptr<ICharacterController> controller);
    void Remove(int id);
    template <class Call>
    void ForSnapshot(Call call);

    Injected<ICharactersSystemRepository> _repository;
    /// In insertion order; a removed entry's slot goes to the next insertion.
    std::vector<Entry> _characterControllers;
    std::vector<std::size_t> _freeSlots;
    std::unordered_map<int, std::size_t> _slotOfId;
    std::vector<Taken> _snapshot;
    std::uint64_t _revision = 0;
};

class CharactersDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class CharactersServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class CharactersUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class CharactersModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
