/*
 * Simulates and draws one emitter's particles. Play opens a cycle, Update moves the living
 * particles and then emits what the elapsed time calls for, and Draw turns each particle into a
 * square in logical pixels. Rate and bursts both end in Emit, which fixes a particle's random
 * values at birth. cycleTime_ and emitAccumulator_ carry the place in the cycle and the unspent
 * fraction of a particle from one Update to the next.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {

void ParticleSystem::Awake() {
    // Seeding comes before Play, whose bursts at time 0 already draw from this generator. A Seed
    // call made before Awake is overwritten here.
    random_.seed(static_cast<uint32_t>(Random::Range(1, 0x7fffffff)));
    if (playOnAwake) Play();
}

float ParticleSystem::RandomRange(float a, float b) {
    // The distribution needs a lower bound no greater than its upper one, so an empty or reversed
    // range yields a.
    if (b <= a) return a;
    std::uniform_real_distribution<float> d(a, b);
    return d(random_);
}

void ParticleSystem::Play() {
    WakeUpdates();
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitAccumulator_ = 0;
    EmitBursts(-1, 0);  // bursts at time 0 go off at once
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    WakeUpdates();
    const Transform* t = transform();
    bool world = simulationSpace == ParticleSimulationSpace::World;
    Vec3 origin = world ? t->position() : Vec3::Zero();
    // 90 degrees points along +y. World particles take the object's position and rotation at birth
    // and stay behind when it moves; local ones follow it, as Draw applies the transform.
    float baseAngle = 90.0f + (world ? t->eulerAngles().z : 0.0f);
    // Particles over the cap are dropped, not postponed: Update has already taken them out of the
    // accumulator.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = (baseAngle + RandomRange(-spreadAngle, spreadAngle)) * kDeg2Rad;
        Vec3 dir{std::cos(angle), std::sin(angle), 0};
        Particle p;
        p.position = origin + dir * RandomRange(0, shapeRadius);
        p.velocity = dir * RandomRange(startSpeedMin, startSpeedMax);
        // The floor keeps age / lifetime in Draw from dividing by zero.
        p.lifetime = std::max(0.001f, startLifetime);
        p.size = RandomRange(startSizeMin, startSizeMax);
        p.color = startColor;
        particles_.push_back(p);
    }
}

// The range excludes `from` and includes `to`, so adjoining spans do not fire a burst twice.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    Simulate(dt);
    if (!emitting_) {
        // Nothing to move and nothing to emit: no update has anything to do until Play or Emit.
        if (particles_.empty()) SleepUpdates();
        return;
    }
    float start = cycleTime_;
    float end = cycleTime_ + dt;
    // Emission runs cycle by cycle so a long frame still fires every burst it covers.
    while (emitting_ && dt > 0) {
        // With duration 1, cycleTime_ 0.9 and dt 0.3, the first pass covers 0.9 to 1 and the
        // second 0 to 0.2.
        float cycleEnd = std::min(end, duration);
        float span = cycleEnd - start;
        EmitBursts(start, cycleEnd);
        emitAccumulator_ += rateOverTime * span;
        // At rate 10 a span of 0.25 s adds 2.5: two particles leave now and 0.5 waits.
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= n;
        Emit(n);
        if (end < duration) {
            cycleTime_ = end;
            break;
        }
        // A duration of zero would never lower `end`, so looping on it would not finish.
        if (!looping || duration <= 0) {
            emitting_ = false;
            break;
        }
        end -= duration;
        start = 0;
        cycleTime_ = 0;
        // The next pass starts at 0 and excludes it, so bursts at time 0 are fired here.
        EmitBursts(-1, 0);
    }
    if (!emitting_ && !looping && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(RenderContext& context, const Camera& camera) {
    if (particles_.empty()) return;
    const Transform* t = transform();
    bool world = simulationSpace == ParticleSimulationSpace::World;
    float ppu = PixelsPerUnit(camera);
    float scale = world ? 1.0f : std::fabs(t->lossyScale().x);
    for (const Particle& p : particles_) {
        float k = p.age / p.lifetime;
        Color c = Lerp(colorStart, colorEnd, k);
        c = {c.r * p.color.r, c.g * p.color.g, c.b * p.color.b, c.a * p.color.a};
        float size = p.size * Lerp(sizeStart, sizeEnd, k) * scale * ppu;
        if (size <= 0 || c.a <= 0) continue;
        Vec3 wp = world ? p.position : t->TransformPoint(p.position);
        Vec2 s = camera.WorldToScreenPoint(wp);
        RectF dst{s.x - size * 0.5f, s.y - size * 0.5f, size, size};
        if (trails) {
            Vec2 tail = camera.WorldToScreenPoint(wp - p.velocity * 0.06f);
            Color tc = Lerp(trailColorStart, trailColorEnd, k);
            float ts = size * 0.6f;
            context.FillRect({tail.x - ts * 0.5f, tail.y - ts * 0.5f, ts, ts}, tc);
        }
        if (sprite.valid())
            context.DrawSprite(sprite, dst, 0, {0.5f, 0.5f}, c);
        else
            context.FillRect(dst, c);
    }
}

}  // namespace engine
