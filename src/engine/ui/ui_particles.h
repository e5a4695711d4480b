#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"

namespace Velkaro::Engine {

class UIParticleAttractor;

/// `count` particles at `time`, `cycles` times, `interval` seconds apart.
struct UIParticleBurst {
    static void Describe(Type<UIParticleBurst>& type);

    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.05f;
};

/// Throws sprites out from its pivot, on unscaled time. With an attractor they fly on to that, and none is lost on the
/// way; without one they fade.
class UIParticleEmitter final : public UIComponent {
public:
    static void Describe(Type<UIParticleEmitter>& type);

    const UIParticleBurst& Burst() const { return _burst; }
    void SetBurst(const UIParticleBurst& burst) { _burst = burst; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { SetPictureMember(_sprite, sprite); }

    /// Starts the burst over; particles in the air fly on.
    void Play();
    /// Drops them too.
    void Stop();
    bool IsPlaying() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) override;

    /// One of its own particles has reached the attractor.
    Signal<> particleArrived;

private:
    friend class UIParticleAttractor;

    struct Particle {
        Vec2 thrown{0};
        Vec2 velocity{0};
        Vec2 position{0};
        float angle = 0;
        float spin = 0;
        float age = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Emit();
    void Fly(Particle& particle, float seconds) const;
    float Lifespan() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color;
    float _size = 72;
    /// The least and the most, in units a second.
    Vec2 _speed{300, 700};
    /// Degrees around straight up.
    float _spread = 360;
    float _drag = 4;
    float _gravity = 0;
    float _spin = 0;
    float _lifetime = 0.8f;
    bool _playOnEnable = false;
    UIParticleBurst _burst;

    Ref<UIParticleAttractor> _attractor;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    int _cyclesDone = 0;
};

/// Where the particles of its emitters land. It works while its own object is hidden.
class UIParticleAttractor final : public Component {
public:
    static void Describe(Type<UIParticleAttractor>& type);

    void AddEmitter(UIParticleEmitter& emitter) { emitter._attractor = this; }
    void RemoveEmitter(UIParticleEmitter& emitter);

    /// Once for each particle, with the emitter that it came from.
    Signal<UIParticleEmitter&> attracted;

private:
    friend class UIParticleEmitter;

    /// How long a particle scatters, and how long it then takes to come.
    float _delay = 0.3f;
    float _flightSeconds = 0.55f;
};

} // namespace Velkaro::Engine
