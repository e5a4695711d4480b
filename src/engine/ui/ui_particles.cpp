/*
 * Runs bursts of particles and draws them as sprites in the emitter's own space. `Play` only
 * resets the clock; `OnUpdate` then emits the bursts that are due, moves every particle, removes
 * those past their lifespan and reports them if there is an attractor. The attractor holds just
 * its timing and a signal: the emitter points to it, reads both and does all the work, so the
 * attractor needs no update of its own.
 */
#include "engine/ui/ui_particles.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/ui/painter.h"

namespace Velkaro::Engine {

namespace {

constexpr float GrowSeconds = 0.12f;
/// The share of its life in which a free particle fades.
constexpr float FadeShare = 0.35f;

} // namespace

void UIParticleBurst::Describe(Type<UIParticleBurst>& type) {
    type.Field<&UIParticleBurst::time>("time");
    type.Field<&UIParticleBurst::count>("count");
    type.Field<&UIParticleBurst::cycles>("cycles");
    type.Field<&UIParticleBurst::interval>("interval");
}

void UIParticleEmitter::Describe(Type<UIParticleEmitter>& type) {
    type.Field<&UIParticleEmitter::_sprite>("sprite");
    type.Field<&UIParticleEmitter::_color>("color");
    type.Field<&UIParticleEmitter::_size>("size");
    type.Field<&UIParticleEmitter::_speed>("speed");
    type.Field<&UIParticleEmitter::_spread>("spread");
    type.Field<&UIParticleEmitter::_drag>("drag");
    type.Field<&UIParticleEmitter::_gravity>("gravity");
    type.Field<&UIParticleEmitter::_spin>("spin");
    type.Field<&UIParticleEmitter::_lifetime>("lifetime");
    type.Field<&UIParticleEmitter::_playOnEnable>("playOnEnable");
    type.Field<&UIParticleEmitter::_burst>("burst");
    type.Operation<&UIParticleEmitter::Play>("Play");
    type.Operation<&UIParticleEmitter::Stop>("Stop");
    type.AfterRead<&UIParticleEmitter::MarkPictureChanged>();
}

void UIParticleEmitter::Play() {
    _playing = true;
    _time = 0;
    _cyclesDone = 0;
}

void UIParticleEmitter::Stop() {
    _playing = false;
    if (!_particles.empty())
        MarkPictureChanged();
    _particles.clear();
}

void UIParticleEmitter::Draw(Painter& painter) {
    for (const Particle& particle : _particles) {
        const float size = _size * Clamp01(particle.age / GrowSeconds);
        // A free particle with a lifetime of 0.8 is opaque until 0.52 seconds and half gone at
        // 0.66. One that flies to an attractor stays opaque until it lands.
        const float alpha = _attractor ? 1 : Clamp01((1 - particle.age / _lifetime) / FadeShare);
        const Vec2 corner = particle.position - size / 2;
        painter.DrawSprite(_sprite.get(), {corner.x, corner.y, size, size}, _color.WithAlpha(_color.a * alpha),
                           particle.angle);
    }
}

void UIParticleEmitter::OnEnable() {
    UIComponent::OnEnable();
    if (_playOnEnable)
        Play();
}

void UIParticleEmitter::OnUpdate() {
    if (!IsPlaying())
        return;
    // Comes before any particle is removed, so the frame in which the last one ends is drawn anew
    // as well.
    MarkPictureChanged();
    _time += Time::UnscaledDelta();
    // Catches up after a long frame: with three cycles 0.05 apart from time 0, a first frame of
    // 0.12 seconds emits all three.
    for (; _playing && _cyclesDone < _burst.cycles && _time >= _burst.time + _cyclesDone * _burst.interval;
         ++_cyclesDone)
        Emit();
    _playing = _playing && _cyclesDone < _burst.cycles;

    for (Particle& particle : _particles)
        Fly(particle, Time::UnscaledDelta());
    const float lifespan = Lifespan();
    // Ended particles are gone before anyone is told, so a listener that asks for `ParticleCount`
    // no longer finds them. Without an attractor they go silently.
    const std::size_t ended =
        std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= lifespan; });

    // A listener may part the two, or destroy either.
    const Ref<UIParticleAttractor> attractor = _attractor;
    for (std::size_t i = 0; attractor && i < ended; ++i) {
        Guarded([&] { attractor->attracted.Emit(*this); });
        Guarded([&] { particleArrived.Emit(); });
    }
}

void UIParticleEmitter::Emit() {
    for (int i = 0; i < _burst.count; ++i) {
        // The spread is the whole angle, so 90 gives headings from -45 to 45 degrees. Sine for x
        // and cosine for y make a heading of 0 point straight up.
        const float heading = glm::radians(Random().Range(-_spread, _spread) / 2);
        _particles.push_back(
            {.velocity = Vec2(std::sin(heading), std::cos(heading)) * Random().Range(_speed.x, _speed.y),
             .spin = Random().Range(-_spin, _spin)});
    }
}

void UIParticleEmitter::Fly(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    // The exponential makes the drag independent of the frame rate: two half steps slow a particle
    // as much as one whole step. At a drag of 4, a quarter of a second leaves about 37% of the
    // speed.
    particle.velocity = (particle.velocity - Vec2(0, _gravity * seconds)) * std::exp(-_drag * seconds);
    particle.thrown += particle.velocity * seconds;
    // `thrown` keeps the free path apart from what is drawn, so the pull towards an attractor
    // never feeds back into the motion.
    particle.position = particle.thrown;
    if (_attractor) {
        // Worked out anew for each step, so particles follow an attractor that moves relative to
        // the emitter.
        const Vec2 goal = InverseTransformPointOf(GetTransform(), PositionOf(_attractor->GetTransform()));
        const float progress = InverseLerp(_attractor->_delay, Lifespan(), particle.age);
        // Squaring makes the pull start gently. With a delay of 0.3 and a flight of 0.55, a
        // particle aged 0.575 is halfway in time but only a quarter of the way to the goal.
        particle.position = Lerp(particle.thrown, goal, progress * progress);
    }
}

// Depends on the attractor of the moment, so adding or removing one also changes when the
// particles already in the air end.
float UIParticleEmitter::Lifespan() const {
    return _attractor ? _attractor->_delay + _attractor->_flightSeconds : _lifetime;
}

void UIParticleAttractor::Describe(Type<UIParticleAttractor>& type) {
    type.Field<&UIParticleAttractor::_delay>("delay");
    type.Field<&UIParticleAttractor::_flightSeconds>("flightSeconds");
}

void UIParticleAttractor::RemoveEmitter(UIParticleEmitter& emitter) {
    // The emitter may have been given to another attractor since, and must then keep that one.
    if (emitter._attractor == this)
        emitter._attractor = nullptr;
}

} // namespace Velkaro::Engine
