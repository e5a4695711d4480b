/*
 * Runs the script commands that steer the camera and play effects on scene objects. `Parse` only
 * stores the arguments; the target tag is looked up in `Process`, so it is matched against the
 * scene as it stands at that moment. Camera work goes through the injected service, while a
 * particle effect is instantiated here under its target.
 */
#include "presentation/scripts/world_commands.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pose.h"
#include "presentation/scripts/txt_command_ports.h"

namespace Velkaro::Core {

namespace {

/// Lets the camera come to rest before the script goes on.
constexpr float SettleSeconds = 0.1f;

} // namespace

void TxtCommandCamera::Describe(Type<TxtCommandCamera>& type) {
    type.Base<TxtCommandTargetable>();
    type.Inject<&TxtCommandCamera::_cameraService>();
}

void TxtCommandCamera::Parse(std::string_view line) {
    const CommandTokens tokens = GetParsedLine(line);
    _action = tokens.Text(1);
    if (_action == "ZOOM")
        _zoom = tokens.Float(2);
    else if (tokens.Has(2))
        _targetTag = tokens.Text(2);
    if (tokens.Has(3))
        _time = tokens.Float(3);
    if (tokens.Has(4))
        _offset = tokens.Vector3(4);
    _wait = !tokens.HasFlag("NO_WAIT");
}

Routine TxtCommandCamera::Process() {
    const Ref<Transform> target = _targetTag ? ParseTarget(*_targetTag) : nullptr;
    if (_action == "UNLOCK") {
        _cameraService->Unlock();
    } else if (_action == "LOCK") {
        // A tag that finds nothing falls back to the plain lock, as if none was given.
        if (target)
            _cameraService->LockOnElement(OwnerOf(*target));
        else
            _cameraService->Lock();
    } else if (_action == "ZOOM" || (_action == "CENTER" && _targetTag)) {
        // CENTER without a tag never gets here and is reported as invalid.
        _cameraService->Lock();
        if (_action == "ZOOM")
            _cameraService->ZoomTo(_zoom, _time);
        else if (target)
            _cameraService->CenterOn(PositionOf(*target) + _offset, _time);
        // With a time of 0.5 the script goes on after 0.6 seconds.
        if (_wait)
            co_await Seconds(_time + SettleSeconds);
    } else {
        Log::Error("Invalid camera command");
    }
}

void TxtCommandParticle::Parse(std::string_view line) {
    const CommandTokens tokens = GetParsedLine(line);
    _play = tokens.Text(1) == "PLAY";
    if (!_play)
        return;
    _particleName = tokens.Text(2);
    _targetTag = tokens.Text(3);
    if (tokens.Has(4))
        _offset = tokens.Vector3(4);
}

Routine TxtCommandParticle::Process() {
    if (const Ref<Transform> target = _play ? ParseTarget(_targetTag) : nullptr)
        PlayOn(*target);
    // Reached even when nothing was played, so the command gives up a frame either way.
    co_await NextFrame();
}

void TxtCommandParticle::PlayOn(Transform& target) const {
    const SceneObject* effect = Assets::TryLoadTemplate(_particleName);
    if (!effect) {
        Log::Error("Command particle: effect not found {}", _particleName);
        return;
    }
    SceneObject& instance = Instantiate(*effect, &OwnerOf(target), Keep::WorldPose);
    // The world pose is kept on instantiation, so the offset has to be set afterwards, as a
    // position relative to the target.
    SetLocalPositionOf(instance.GetTransform(), _offset);
    if (auto* particles = instance.GetComponentInChildren<ParticleSystem>())
        particles->Play();
}

} // namespace Velkaro::Core
