#pragma once

#include "engine/audio/fwd.h"
#include "engine/input/pointer_events.h"
#include "engine/render/fwd.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Kelm {

/// One sound for a tap, and another when its object's toggle goes on.
class SoundOnToggle : public Component, public IPointerClickHandler {
public:
    static void Describe(Type<SoundOnToggle>& type);

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnValueChanged(bool isOn);

    std::string _clickSoundName = "ui_click";
    std::string _toggleValueSoundName = "ui_toggle_on";
    Injected<Core::ISoundService> _soundService;
};

/// Keeps copies of one looping sound out of step.
class RandomizeSoundStart : public Component {
private:
    void OnFirstFrame() override;
};

/// Keeps its object's audio listener on the ground, in the middle of the view.
class AudioListenerController : public Component {
public:
    static void Describe(Type<AudioListenerController>& type);

private:
    void OnUpdate() override;

    bool _autoSearchCamera = false;
    Ref<Camera> _camera;
    Ref<AudioListener> _audioListener;
    Plane _groundPlane;
};

class MusicSystem : public Core::SingletonBehaviour<MusicSystem> {
public:
    static void Describe(Type<MusicSystem>& type);

    void PlayMapClip();

private:
    Ref<AudioSource> _audioSource;
    std::shared_ptr<AudioClip> _mapClip;
};

} // namespace Velkaro::Kelm
