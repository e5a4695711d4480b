#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Throws small meshes about in the world: smoke, dust, sparks, confetti. Pairs are the least and the most of a range.
class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Vec3 spinAxis = AxisUp;
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    /// Starts anew, with the systems below it. Particles that are under way stay.
    void Play();
    /// Emits no more, nor do the systems below it.
    void Stop();
    void Clear() { _particles.clear(); }
    void Emit(int count);
    /// While it emits or any particle lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    std::span<const Particle> Particles() const { return _particles; }
    Mat4 PoseOf(const Particle& particle) const;

    /// A small faceted ball unless set.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool playOnEnable = true;
    bool loop = false;
    bool destroyWhenDone = false;
    float duration = 1;
    /// At the start of each round.
    int burst = 0;
    /// Per second.
    float rate = 0;
    /// Particles start within this distance, and fly within `spread` degrees of the object's +y.
    float radius = 0;
    float spread = 30;
    Vec2 lifetime{0.8f, 1.2f};
    Vec2 speed{1, 2};
    Vec2 size{0.1f, 0.2f};
    /// The size at the end of a life, as a factor. Every particle also pops in and shrinks away.
    float growth = 1;
    /// Degrees per second.
    float spin = 90;
    Vec3 acceleration{0};
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// Each particle takes one of them.
    std::vector<Color> colors;
    /// Among see-through things, a higher one is drawn later.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Restart();
    void EmitDue(float seconds);
    /// How many particles can live at once, as far as the settings tell.
    std::size_t MostAlive() const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _elapsed = 0;
    float _owed = 0;
};

} // namespace Velkaro::Engine
