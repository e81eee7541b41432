#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };

// A burst of `count` particles `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

// Tinted sprites that fly out, fall, shrink and fade. Emission is continuous
// (`rateOverTime` per second) and by bursts within each cycle of `duration`
// seconds, repeated while `looping`. It runs on scaled game time. Each system
// draws its random numbers from its own generator, seeded once from the
// engine's random source, so effects never shift the game's own draws.
class ParticleSystem : public Renderer {
  public:
    Sprite sprite;  // invalid: particles draw as soft squares of their colour
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 200;

    float startLifetime = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 2.0f;  // world units per second
    float startSizeMin = 0.2f, startSizeMax = 0.2f;    // world units
    Color startColor = Color::White();
    // Colour over lifetime multiplies startColor from colorStart to colorEnd.
    Color colorStart = Color::White();
    Color colorEnd = Color(1, 1, 1, 0);
    float sizeStart = 1.0f, sizeEnd = 1.0f;  // size over lifetime, multiplies the start size
    float gravity = 0;                       // world units per second squared, downwards
    // Particles leave within this angle (degrees) either side of the object's up direction; 180 is all round.
    float spreadAngle = 180.0f;
    float shapeRadius = 0;  // world units around the object where particles are born
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // Colour of the trails behind particles; consulted only when `trails` is on.
    bool trails = false;
    Color trailColorStart = Color::White();
    Color trailColorEnd = Color(1, 1, 1, 0);

    void Play();
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seeds this system's generator (replays of one effect in tests).
    void Seed(uint32_t seed) { random_.seed(seed); }

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& context, const Camera& camera) override;

  private:
    struct Particle {
        Vec3 position;  // world or local, by simulationSpace
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        Color color;
    };
    float RandomRange(float a, float b);
    void EmitBursts(float from, float to);
    void Simulate(float dt);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitAccumulator_ = 0;
};

}  // namespace engine
