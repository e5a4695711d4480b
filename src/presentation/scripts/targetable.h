#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Velkaro::Core {

/// An object that scripts know by a key.
class ITargetable {
public:
    virtual ~ITargetable() = default;

    virtual const std::string& SceneName() const = 0;
    virtual const std::string& KeyId() const = 0;
    virtual Transform& TargetTransform() const = 0;
    virtual void SetKey(std::string keyId) = 0;
};

/// Script targets by key. A holder that has been destroyed counts as absent.
class ITargetableService {
public:
    virtual ~ITargetableService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// The first holder keeps a key; another is refused with an error.
    virtual void Register(const std::string& keyId, ITargetable& targetable) = 0;
    virtual void Unregister(const std::string& keyId) = 0;
    virtual ITargetable* GetTarget(const std::string& keyId) const = 0;
    virtual bool HasTarget(const std::string& keyId) const = 0;
};

class TargetableService final : public Object, public ITargetableService {
public:
    void Initialize() override {}
    void Dispose() override { _targetables.clear(); }
    void Register(const std::string& keyId, ITargetable& targetable) override;
    void Unregister(const std::string& keyId) override { _targetables.erase(keyId); }
    ITargetable* GetTarget(const std::string& keyId) const override;
    bool HasTarget(const std::string& keyId) const override { return GetTarget(keyId) != nullptr; }

private:
    std::map<std::string, Ref<ITargetable>> _targetables;
};

/// Gives its object a script name.
class Targetable final : public Component, public ITargetable {
public:
    static void Describe(Type<Targetable>& type);

    const std::string& SceneName() const override { return Name(); }
    const std::string& KeyId() const override { return _keyId; }
    Transform& TargetTransform() const override { return GetTransform(); }
    /// Registers under the new key.
    void SetKey(std::string keyId) override;

    // Both do nothing while the key is empty.
    void Register();
    void UnRegister();

private:
    void OnInject() override;

    Injected<ITargetableService> _targetableService;
    std::string _keyId;
    bool _autoRegister = true;
    bool _injected = false;
};

/// Marks an object for "FILTER_FINDABLE".
class ComponentFindable final : public Component {
public:
    static void Describe(Type<ComponentFindable>& type);

    std::string tag;
};

} // namespace Velkaro::Core
