/*
 * Runs particle systems: it spawns particles from bursts and a steady rate, moves and ages them,
 * and reports when a system has run dry. Enabled systems sit in one shared list, which an
 * end-of-frame hook steps through SimulateEnabled; Simulate steps a single system by hand. Each
 * Step ages the living particles, then emits new ones, then calls Finish if emission is over and
 * nothing is alive. The playing, emitting and paused flags drive this: a stopped system keeps
 * playing until its last particle dies.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/Matrix2D.h"

namespace rb {
namespace {

constexpr float kGravity = 9.81f;
// Frame deltas do not add up exactly (fifty 0.02 s frames make 0.99999994 s): births and deaths
// due within this much happen now rather than a frame late.
constexpr float kRounding = 1e-4f;

struct ParticleWorld {
  bool installed = false;
  std::vector<Handle<ParticleSystem>> systems;  // enabled, in enabling order
  uint64_t changes = 0;                         // bumped whenever `systems` changes
  uint64_t autoSeeds = 0;                       // back to zero with the world
};

// Set by the first PW() call; later calls then need only a null test to reach the shared state.
ParticleWorld* particleWorld = nullptr;

[[gnu::noinline]] ParticleWorld& MakeParticleWorld() {
  static ParticleWorld w;
  particleWorld = &w;
  return w;
}

inline ParticleWorld& PW() {
  if (!particleWorld) [[unlikely]]
    return MakeParticleWorld();
  return *particleWorld;
}

// Advances the state in place, so the same seed gives the same sequence of numbers.
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void InstallHooks() {
  ParticleWorld& w = PW();
  if (w.installed) return;
  w.installed = true;
  World::AddHook(FramePhase::EndFrame, [] {
    if (!PW().systems.empty()) ParticleSystem::SimulateEnabled();
  });
  World::AddHook(FramePhase::Reset, [] {
    PW().systems.clear();
    // Without this bump SimulateEnabled would go on walking its copy of the old list.
    ++PW().changes;
    PW().autoSeeds = 0;
  });
}

}  // namespace

void ParticleSystem::OnEnable() {
  InstallHooks();
  PW().systems.push_back(this);
  ++PW().changes;
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  auto& list = PW().systems;
  list.erase(
      std::remove_if(list.begin(), list.end(),
                     [this](const Handle<ParticleSystem>& h) { return !h || h.get() == this; }),
      list.end());
  ++PW().changes;
  // The flags are cleared directly, not through Finish, so disabling a system runs neither
  // onStopped nor its stop action.
  rt_.playing = rt_.emitting = rt_.paused = false;
  rt_.particles.clear();
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
  f(this);
  if (!withChildren || !gameObject()) return;
  for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>())
    if (child != this) f(child);
}

void ParticleSystem::Restart() {
  rt_.playing = rt_.emitting = true;
  rt_.paused = false;
  rt_.time = 0;
  rt_.emitAccumulator = 0;
  // A nonzero randomSeed replays the same effect on every restart. Zero takes the next automatic
  // seed, and since that counter restarts with the world, the same order of starts gives the same
  // seeds again.
  rt_.rng = randomSeed ? randomSeed : 0x5EED0000ull + ++PW().autoSeeds;
}

// A paused system resumes where it was, and one still emitting is left alone. Otherwise it
// restarts from time zero, keeping particles that are still alive.
void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem* ps) {
    if (ps->rt_.paused)
      ps->rt_.paused = false;
    else if (!ps->rt_.emitting)
      ps->Restart();
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEachSystem(withChildren, [clear](ParticleSystem* ps) {
    ps->rt_.emitting = false;
    ps->rt_.paused = false;
    if (clear) ps->rt_.particles.clear();
    // Particles left alive postpone Finish to the Step in which the last one dies. The playing
    // test keeps a second Stop from finishing again.
    if (ps->rt_.playing && ps->rt_.particles.empty()) ps->Finish();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem* ps) {
    if (ps->rt_.playing) ps->rt_.paused = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem* ps) {
    ps->rt_.particles.clear();
    if (ps->rt_.playing && !ps->rt_.emitting) ps->Finish();
  });
}

void ParticleSystem::Emit(int count) {
  // A zero state means no seed has been chosen yet, as Emit can come before any Play. The system
  // is not marked as playing here, yet Step still ages these particles.
  if (rt_.rng == 0) rt_.rng = randomSeed ? randomSeed : 0x5EED0000ull + ++PW().autoSeeds;
  Spawn(count);
}

// Both inline: a burst draws five numbers for each of its particles.
[[gnu::always_inline]] inline float ParticleSystem::Next01() {
  // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and never
  // reaches 1.
  return float(SplitMix(rt_.rng) >> 40) * (1.f / 16777216.f);
}

[[gnu::always_inline]] inline float ParticleSystem::Draw(const MinMaxFloat& v) {
  // A fixed value uses up no random number, so turning a range into a constant shifts every later
  // draw.
  if (v.min == v.max) return v.min;
  return v.min + (v.max - v.min) * Next01();
}

void ParticleSystem::Spawn(int count) {
  // With maxParticles 100 and 95 alive, a request for 20 spawns 5; the rest are dropped, not
  // queued.
  count = std::min(count, std::max(maxParticles, 0) - particleCount());
  if (count <= 0) return;
  Matrix2D m = gameObject() ? Matrix2D::FromTransform(transform()) : Matrix2D{};
  for (int i = 0; i < count; ++i) {
    float u = Next01(), v = Next01();
    Vector2 pos, dir{0, 1};
    switch (shape) {
      case ShapeType::Circle: {
        // The square root spreads particles evenly over the area: u = 0.25 gives half the radius,
        // and that inner disc holds a quarter of the area.
        float r = radius * std::sqrt(u), a = v * 2 * Mathf::PI;
        dir = {std::cos(a), std::sin(a)};
        pos = dir * r;
        break;
      }
      case ShapeType::Cone: {
        // v = 0 leans by -angle, 0.5 points straight up, and values near 1 approach +angle.
        float a = (2 * v - 1) * angle * Mathf::Deg2Rad;
        pos = {(2 * u - 1) * radius, 0};
        dir = {-std::sin(a), std::cos(a)};
        break;
      }
      case ShapeType::Box:
        pos = {(u - 0.5f) * boxSize.x, (v - 0.5f) * boxSize.y};
        break;
    }
    Particle p;
    float speed = Draw(startSpeed);
    p.lifetime = std::max(Draw(startLifetime), 1e-3f);
    p.startSize = Draw(startSize);
    p.startColor = startColor;
    // World-space particles take the transform once, at birth, so they stay behind when the object
    // moves later.
    if (simulationSpace == SimulationSpace::World && gameObject()) {
      p.position = m.Apply(pos);
      p.velocity = transform().TransformDirection(dir) * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    rt_.particles.push_back(p);
  }
}

[[gnu::always_inline]] inline void ParticleSystem::EmitBursts(float from, float to) {
  for (const Burst& b : bursts) {
    int cycles = std::max(b.cycles, 1);
    for (int k = 0; k < cycles; ++k) {
      float t = b.time + k * std::max(b.repeatInterval, 0.f);
      // The range is half open, so a burst due exactly where two steps meet fires only in the
      // later one.
      if (t >= from && t < to) Spawn(b.count);
    }
  }
}

[[gnu::always_inline]] inline void ParticleSystem::Age(float seconds) {
  Vector2 gravity{0, -kGravity * gravityModifier};
  // Gravity points down in the world, so for local particles it is turned into the object's space
  // by the inverse of its rotation and scale. Translation is removed because a direction has no
  // position; a flattened object gets no gravity.
  if (simulationSpace == SimulationSpace::Local && gameObject() && gravityModifier != 0) {
    Matrix2D inverse;
    Matrix2D linear = Matrix2D::FromTransform(transform());
    linear.tx = linear.ty = 0;
    gravity = linear.Invert(inverse) ? inverse.ApplyVector(gravity) : Vector2{};
  }
  auto& ps = rt_.particles;
  const Vector2 pull = gravity * seconds;
  Particle* const all = ps.data();
  const size_t n = ps.size();
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    Particle& p = all[i];
    p.age += seconds;
    if (p.age + kRounding >= p.lifetime) continue;
    p.velocity += pull;
    p.position += p.velocity * seconds;
    // Survivors slide down over the dead, which keeps their order and needs no second buffer.
    if (kept != i) all[kept] = p;
    ++kept;
  }
  ps.resize(kept);
}

[[gnu::always_inline]] inline void ParticleSystem::EmitOver(float seconds) {
  float cycle = std::max(duration, 1e-3f);
  float from = rt_.time, to = rt_.time + seconds;
  // Each pass covers one stretch of the cycle. With a looping duration of 1, time 0.9 and a step
  // of 0.3, it emits for 0.9 to 1, then for 0 to 0.2, and leaves the time at 0.2. The guard bounds
  // the passes when a step spans very many cycles.
  for (int guard = 0; guard < 1000; ++guard) {
    float end = std::min(to, cycle);
    if (emissionEnabled) {
      EmitBursts(from, end);
      rt_.emitAccumulator += std::max(rateOverTime, 0.f) * (end - from);
    }
    if (to < cycle) {
      rt_.time = to;
      break;
    }
    if (!loop) {
      rt_.time = cycle;
      rt_.emitting = false;
      break;
    }
    to -= cycle;
    from = 0;
    rt_.time = to;
  }
  // Most frames owe less than one particle: nothing to take off, nothing to spawn.
  const float due = rt_.emitAccumulator + kRounding;
  if (due >= 0 && due < 1) return;
  int owed = int(std::floor(due));
  // The fraction carries over: at 30 a second and 0.02 s steps, 0.6 is owed, then 1.2, which
  // spawns one and keeps 0.2.
  rt_.emitAccumulator -= float(owed);
  if (owed > 0) Spawn(owed);
}

[[gnu::always_inline]] inline void ParticleSystem::Step(float seconds) {
  if (rt_.paused || !std::isfinite(seconds) || seconds < 0) return;
  // A burst system spends most of its cycle with nothing alive: no gravity to work out then.
  if (!rt_.particles.empty()) Age(seconds);
  // Emitting after Age means newborn particles are not moved or aged by the step that made them.
  if (rt_.emitting) EmitOver(seconds);
  if (rt_.playing && !rt_.emitting && rt_.particles.empty()) Finish();
}

void ParticleSystem::Simulate(float seconds) {
  Step(seconds);
}

void ParticleSystem::SimulateEnabled() {
  // The pass walks a copy, as a callback may enable or disable systems; the copy is taken
  // again only when the list changed since, which most frames it has not.
  static std::vector<Handle<ParticleSystem>> systems;
  static uint64_t copied = ~uint64_t{0};
  ParticleWorld& pw = PW();
  if (copied != pw.changes) {
    systems = pw.systems;
    copied = pw.changes;
  }
  const float scaled = Time::deltaTime(), real = Time::unscaledDeltaTime();
  // Each system's step is inline here, so the pass pays for one call, not one a system.
  for (auto& h : systems)
    if (ParticleSystem* ps = h.get(); ps && ps->IsActiveAndEnabled())
      ps->Step(ps->useUnscaledTime ? real : scaled);
}

void ParticleSystem::Finish() {
  // Cleared before the callback, so a Stop or Clear called from it does not enter Finish again.
  rt_.playing = false;
  if (onStopped) onStopped();
  if (!gameObject()) return;
  if (stopAction == StopAction::Disable)
    gameObject()->SetActive(false);
  else if (stopAction == StopAction::Destroy)
    Object::Destroy(gameObject());
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
  if (!colorOverLifetime) return p.startColor;
  Color k = Color::Lerp(colorFrom, colorTo, Mathf::Clamp01(p.age / p.lifetime));
  return {p.startColor.r * k.r, p.startColor.g * k.g, p.startColor.b * k.b, p.startColor.a * k.a};
}

float ParticleSystem::ParticleSize(const Particle& p) const {
  if (!sizeOverLifetime) return p.startSize;
  // At age 0.5 of a lifetime of 2, a change from 1 to 0 gives 0.75 of the start size.
  return p.startSize * Mathf::Lerp(sizeFrom, sizeTo, p.age / p.lifetime);
}

}  // namespace rb
