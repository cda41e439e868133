// A simple particle emitter simulated in the model, so every backend draws the same particles:
// rate and burst emission from a circle, cone or box, gravity, colour and size over lifetime.
// It runs at the end of each frame in game time (or real time when asked) and draws from its
// own seeded random source, never the game's, so effects cannot change a replay's outcome.
// Inside a canvas a system draws with the UI, in hierarchy order, and its local space is that of
// its place in the layout: shapes, speeds and sizes are then canvas units (reference pixels).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace rb {

// A value drawn uniformly between min and max; one number gives a constant.
struct MinMaxFloat {
  float min = 0, max = 0;
  MinMaxFloat() = default;
  MinMaxFloat(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
  MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem final : public Renderer {
  REBOUND_COMPONENT(ParticleSystem)

 public:
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;
    float repeatInterval = 0.01f;
  };
  enum class ShapeType { Circle, Cone, Box };
  enum class SimulationSpace { Local, World };
  enum class StopAction { None, Disable, Destroy };

  struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor;
  };

  // Main.
  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  MinMaxFloat startLifetime = 5;
  MinMaxFloat startSpeed = 5;  // world units per second
  MinMaxFloat startSize = 1;   // world units
  Color startColor = Color::white();
  float gravityModifier = 0;  // × 9.81 world units per second², downwards in the world
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool playOnAwake = true;  // plays each time the component is enabled
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  StopAction stopAction = StopAction::None;
  std::function<void()> onStopped;  // after the last particle died and emission ended
  uint32_t randomSeed = 0;          // 0: a seed from the world's sequence, fresh per Play

  // Emission.
  bool emissionEnabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<Burst> bursts;

  // Shape: emission points and directions in the object's local space, up being the cone axis.
  ShapeType shape = ShapeType::Cone;
  float radius = 1;
  float angle = 25;  // cone half angle, degrees
  Vector2 boxSize{1, 1};

  // Over lifetime: linear from `from` at birth to `to` at death, multiplying the start values.
  bool colorOverLifetime = false;
  Color colorFrom = Color::white();
  Color colorTo = {1, 1, 1, 0};
  bool sizeOverLifetime = false;
  float sizeFrom = 1;
  float sizeTo = 0;

  std::string sprite;  // the particle picture; empty: a round dot
  Material material;   // style "additive": the particles add their light to what lies below

  // Play, Stop and Clear also act on the particle systems of the children.
  void Play(bool withChildren = true);
  // Ends emission; living particles run out unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Spawns `count` particles now, playing or not.
  void Emit(int count);

  // From Play until emission ended and the last particle died (or Stop with clear).
  bool isPlaying() const { return rt_.playing && !rt_.paused; }
  bool isEmitting() const { return rt_.emitting && !rt_.paused; }
  bool isPaused() const { return rt_.paused; }
  bool isStopped() const { return !rt_.playing && rt_.particles.empty(); }
  int particleCount() const { return int(rt_.particles.size()); }
  float time() const { return rt_.time; }
  const std::vector<Particle>& particles() const { return rt_.particles; }
  // A particle's colour and size now, with the over-lifetime changes applied.
  Color ParticleColor(const Particle& p) const;
  float ParticleSize(const Particle& p) const;

  // Advances the simulation; the frame loop calls it once a frame.
  void Simulate(float seconds);
  // One frame of every enabled system, in enabling order; run by the frame loop.
  static void SimulateEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Run-time state: a copy made by Instantiate starts fresh.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    bool playing = false, emitting = false, paused = false;
    float time = 0;             // seconds into the current cycle
    float emitAccumulator = 0;  // fractional particles owed by the rate
    uint64_t rng = 0;
    std::vector<Particle> particles;
  };

  template <class F>
  void ForEachSystem(bool withChildren, F&& f);
  float Next01();
  float Draw(const MinMaxFloat& v);
  void Spawn(int count);
  void EmitBursts(float from, float to);
  // Simulate's work: the living particles (Age), then the emission of the cycle (EmitOver).
  void Step(float seconds);
  void Age(float seconds);
  void EmitOver(float seconds);
  void Restart();
  void Finish();

  Runtime rt_;
};

}  // namespace rb
