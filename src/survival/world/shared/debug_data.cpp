/*
 * Names the scene object that an error is about by its path, and logs that path as soon as such an
 * error is constructed.
 */
#include "survival/world/shared/debug_data.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Velkaro::Drovane {

DebugDataTransform::DebugDataTransform(Engine::Transform& transform) : _myTransform(&transform) {}

Engine::Transform* DebugDataTransform::GetTransform() const {
    return _myTransform.Get();
}

std::string DebugDataTransform::GetTransformPath() const {
    std::string path;
    // Each step puts the parent in front: "/C", "/B/C", "/A/B/C". Without a transform the path is
    // empty.
    for (const Engine::Transform* at = _myTransform.Get(); at; at = at->Parent())
        path = "/" + at->Name() + path;
    return path;
}

std::string DebugDataTransform::ToString() const {
    return "Transform path " + GetTransformPath();
}

PellmoorBaseException::PellmoorBaseException(const std::string& message, std::shared_ptr<IDebugData> debugData)
    : std::runtime_error(message), _debugData(std::move(debugData)) {
    // Tests the member, since the parameter has been moved from by now.
    if (_debugData)
        Engine::Log::Error("DebugData info: {}", _debugData->ToString());
}

} // namespace Velkaro::Drovane
