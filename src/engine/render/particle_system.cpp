/*
 * Emits, moves and retires the particles of an effect. `Restart` opens a round; each update then
 * moves and ages the living particles, drops the expired ones and lets `EmitDue` add new ones
 * through `Emit`. `_elapsed` is the time spent in the round, and `_owed` the fraction of a
 * particle still to come. An enabled system stands in the render world's list; disabling takes it
 * out and drops its particles.
 */
#include "engine/render/particle_system.h"

#include "engine/reflect/type.h"
#include "engine/render/render_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

namespace {

constexpr std::size_t MaxParticles = 2000;

/// Particles have a chance of their own, so that adding an effect never changes how a seeded game goes.
RandomSource& Chance() {
    struct Holder : Object {
        RandomSource source{Runtime::Current().Options().seed + 1};
    };
    return Runtime::Get<Holder>().source;
}

float Pick(Vec2 range) {
    return Chance().Range(range.x, range.y);
}

/// Evenly spread within that many degrees of +y.
Vec3 PickDirection(float degrees) {
    // An even choice of height is an even choice of area on a sphere. 0 degrees gives straight up,
    // and 180 the whole sphere.
    const float height = Pick({std::cos(glm::radians(degrees)), 1});
    const float around = glm::radians(Pick({0, 360}));
    // Rounding could push the difference just below 0, which has no real root.
    const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
    return {std::cos(around) * reach, height, std::sin(around) * reach};
}

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field<&ParticleSystem::mesh>("mesh");
    type.Field<&ParticleSystem::material>("material");
    type.Field<&ParticleSystem::playOnEnable>("playOnEnable");
    type.Field<&ParticleSystem::loop>("loop");
    type.Field<&ParticleSystem::destroyWhenDone>("destroyWhenDone");
    type.Field<&ParticleSystem::duration>("duration");
    type.Field<&ParticleSystem::burst>("burst");
    type.Field<&ParticleSystem::rate>("rate");
    type.Field<&ParticleSystem::radius>("radius");
    type.Field<&ParticleSystem::spread>("spread");
    type.Field<&ParticleSystem::lifetime>("lifetime");
    type.Field<&ParticleSystem::speed>("speed");
    type.Field<&ParticleSystem::size>("size");
    type.Field<&ParticleSystem::growth>("growth");
    type.Field<&ParticleSystem::spin>("spin");
    type.Field<&ParticleSystem::acceleration>("acceleration");
    type.Field<&ParticleSystem::drag>("drag");
    type.Field<&ParticleSystem::colors>("colors");
    type.Field<&ParticleSystem::sortingOrder>("sortingOrder");
    type.Operation<&ParticleSystem::Play>("Play");
    type.Operation<&ParticleSystem::Stop>("Stop");
}

void ParticleSystem::Play() {
    Owner().ForEachComponentInChildren<ParticleSystem>(Search::IncludeInactive,
                                                       [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    Owner().ForEachComponentInChildren<ParticleSystem>(Search::IncludeInactive,
                                                       [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const float scale = std::abs(transform.WorldScale().y);
    if (_particles.capacity() == 0)
        _particles.reserve(MostAlive());
    // What goes beyond the limit is dropped, not put off.
    for (; count > 0 && _particles.size() < MaxParticles; --count) {
        // Position and velocity are in world space, so particles under way do not follow the
        // object.
        _particles.push_back({
            .position = transform.TransformPoint(Chance().InsideUnitSphere() * radius),
            .velocity = transform.Rotation() * PickDirection(spread) * scale,
            .spinAxis = PickDirection(180),
            .color = colors.empty() ? Color() : colors[Chance().Range(0, static_cast<int>(colors.size()))],
            .size = Pick(size) * scale,
            .lifetime = Pick(lifetime),
        });
        _particles.back().velocity *= Pick(speed);
    }
}

// At most a round's burst and what it emits over its length live at once, and as many more for each round that starts
// while the longest life lasts: the list takes that room at its first particle, rather than growing while the effect
// plays.
std::size_t ParticleSystem::MostAlive() const {
    // With a burst of 10, a rate of 20, a duration of 1 and lives up to 1.2, a loop gets 31 a
    // round for 3 rounds, so room for 93.
    const double round = std::max(burst, 0) + std::max(rate, 0.0f) * std::max(duration, 0.0f) + 1;
    const double rounds = loop && duration > 0 ? std::ceil(std::max(lifetime.x, lifetime.y) / duration) + 1 : 1;
    return static_cast<std::size_t>(std::min(round * rounds, static_cast<double>(MaxParticles)));
}

Mat4 ParticleSystem::PoseOf(const Particle& particle) const {
    const float life = Clamp01(particle.age / particle.lifetime);
    // Grows in over the first 12% of the life, is full until 60% and shrinks to nothing at the
    // end. It is one half at a life of 0.06 and again at 0.8.
    const float envelope = glm::smoothstep(0.0f, 0.12f, life) * (1 - glm::smoothstep(0.6f, 1.0f, life));
    return Compose(particle.position, AngleAxis(spin * particle.age, particle.spinAxis),
                   Vec3(particle.size * Lerp(1.0f, growth, life) * envelope));
}

void ParticleSystem::OnEnable() {
    RenderWorld::Current().particleSystems.push_back(this);
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    std::erase(RenderWorld::Current().particleSystems, this);
    _emitting = false;
    Clear();
}

void ParticleSystem::OnUpdate() {
    // Leaves before the check for destruction, so a system that has not started is not taken for
    // one that is done.
    if (!IsPlaying())
        return;

    const float seconds = Time::Delta();
    // An exponential makes the loss independent of the frame rate: a drag of 1 keeps about 37% of
    // the speed over a second, in however many steps.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + acceleration * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // If no time passed, `_elapsed` would stay 0 and the burst would come again at the next
    // update.
    if (_emitting && seconds > 0)
        EmitDue(seconds);
    if (destroyWhenDone && !IsPlaying())
        Destroy(&Owner());
}

void ParticleSystem::Restart() {
    _emitting = true;
    _elapsed = 0;
    _owed = 0;
}

void ParticleSystem::EmitDue(float seconds) {
    // The burst waits for the first update, so that whoever made the object can place it first.
    if (_elapsed == 0)
        Emit(burst);

    // The fraction is carried over: at a rate of 30 and updates of 1/60 second, half a particle is
    // owed each time and one appears every second update.
    _owed += rate * seconds;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    _elapsed += seconds;
    if (_elapsed >= duration) {
        // Time beyond the end is not carried over. Back at 0, a looping system bursts again at its
        // next update.
        _elapsed = 0;
        _emitting = loop;
    }
}

} // namespace Velkaro::Engine
