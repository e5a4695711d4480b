/*
 * Declares the camera and particle script commands. Each keeps its parsed arguments in its fields
 * between `Parse` and `Process`, and inherits target lookup from `TxtCommandTargetable`.
 */
#pragma once

#include "presentation/scripts/txt_command.h"

namespace Velkaro::Core {

class ITxtCommandsCameraService;

/// CAMERA CENTER|LOCK|UNLOCK|ZOOM [target or zoom] [seconds] [offset] [NO_WAIT]
class TxtCommandCamera final : public TxtCommandTargetable {
public:
    static void Describe(Type<TxtCommandCamera>& type);

    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    Injected<ITxtCommandsCameraService> _cameraService;
    std::string _action;
    // Left empty for ZOOM, whose second argument goes to `_zoom`.
    std::optional<std::string> _targetTag;
    float _time = 0;
    float _zoom = 1;
    Vec3 _offset{0};
    bool _wait = true;
};

/// PARTICLE PLAY template target [offset]
class TxtCommandParticle final : public TxtCommandTargetable {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    void PlayOn(Transform& target) const;

    // False for any action but PLAY; the remaining fields then keep their defaults.
    bool _play = false;
    std::string _particleName;
    std::string _targetTag;
    Vec3 _offset{0};
};

} // namespace Velkaro::Core
