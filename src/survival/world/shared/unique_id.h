#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Velkaro::Drovane {

/// A scene object's id that stays the same from one run to the next, given when the level is authored.
class IUniqueIdProvider {
public:
    virtual ~IUniqueIdProvider() = default;

    virtual std::string GetUniqueId() const = 0;
    /// "{0}" stands for the number that makes the id unique in its level.
    virtual std::string GetUniqueIdFormat() const = 0;
    virtual Engine::SceneObject& GetSceneObject() const = 0;
    virtual void SerializeUniqueId(const std::string& uniqueId) = 0;
};

/// Ids after the object's name.
class SceneObjectUniqueIdProvider : public Component, public IUniqueIdProvider {
public:
    static void Describe(Type<SceneObjectUniqueIdProvider>& type);

    std::string GetUniqueId() const override { return _uniqueId; }
    std::string GetUniqueIdFormat() const override { return Owner().Name() + "_{0}"; }
    Engine::SceneObject& GetSceneObject() const override { return Owner(); }
    void SerializeUniqueId(const std::string& uniqueId) override { _uniqueId = uniqueId; }

private:
    std::string _uniqueId;
};

/// Ids after the template that the object was made from.
class TemplateUniqueIdProvider : public Component, public IUniqueIdProvider {
public:
    static void Describe(Type<TemplateUniqueIdProvider>& type);

    std::string GetUniqueId() const override { return _uniqueId; }
    std::string GetUniqueIdFormat() const override { return TemplateId + "_{0}"; }
    Engine::SceneObject& GetSceneObject() const override { return Owner(); }
    void SerializeUniqueId(const std::string& uniqueId) override { _uniqueId = uniqueId; }

    std::string TemplateId;

private:
    std::string _uniqueId;
};

/// An id set by hand, which numbering leaves alone.
class FixedUniqueIdProvider : public Component, public IUniqueIdProvider {
public:
    static void Describe(Type<FixedUniqueIdProvider>& type);

    std::string GetUniqueId() const override { return _uniqueId; }
    std::string GetUniqueIdFormat() const override { return {}; }
    Engine::SceneObject& GetSceneObject() const override { return Owner(); }
    void SerializeUniqueId(const std::string&) override {}

private:
    std::string _uniqueId;
};

} // namespace Velkaro::Drovane
