#pragma once

#include "engine/core/ref.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Velkaro::Engine {
class Transform;
}

namespace Velkaro::Drovane {

/// Which scene object an error or a registration is about.
class IDebugData {
public:
    virtual ~IDebugData() = default;

    virtual Engine::Transform* GetTransform() const = 0;
    virtual std::string GetTransformPath() const = 0;
    virtual std::string ToString() const = 0;
};

class DebugDataTransform final : public IDebugData {
public:
    explicit DebugDataTransform(Engine::Transform& transform);

    Engine::Transform* GetTransform() const override;
    /// From the root down, each name after a "/": "/A/B/C".
    std::string GetTransformPath() const override;
    /// "Transform path " and the path.
    std::string ToString() const override;

private:
    Engine::Ref<Engine::Transform> _myTransform;
};

/// The base of the survival modules' errors. With debug data it logs at once where the error happened, pointing at
/// that scene object.
class PellmoorBaseException : public std::runtime_error {
public:
    explicit PellmoorBaseException(const std::string& message, std::shared_ptr<IDebugData> debugData = nullptr);

    const std::shared_ptr<IDebugData>& DebugData() const { return _debugData; }

private:
    std::shared_ptr<IDebugData> _debugData;
};

/// What a scene component hands to a module when it registers a controller there.
struct ControllerConfig {
    virtual ~ControllerConfig() = default;

    std::shared_ptr<IDebugData> DebugData;
};

} // namespace Velkaro::Drovane
