// The growing, fading copy of a hit brick's picture.
#include "powerups/SpreadBlockHitEffect.h"

#include <vector>

#include "core/PoolExtensions.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/SpriteRenderer.h"

namespace rb {

// Every playing spread, advanced after the components' Update like a tween would be: the fade
// and the growth start from the values they find on their first frame, run on game time, and a
// spread started this frame waits for the next one. The scale ending returns the spread to its
// pool (when it recycles itself), after the fade has had its frame.
class SpreadPass {
 public:
  static void Play(SpreadBlockHitEffect& spread) {
    SpreadPass& pass = Get();
    Entry entry;
    entry.spread = &spread;
    entry.transform = &spread.transform();
    entry.startFrame = Time::frameCount();
    spread.playIndex_ = static_cast<int>(pass.entries_.size());
    pass.entries_.push_back(entry);
  }

  static void Stop(SpreadBlockHitEffect& spread) {
    SpreadPass& pass = Get();
    const int i = spread.playIndex_;
    if (i < 0 || static_cast<size_t>(i) >= pass.entries_.size()) return;
    if (pass.entries_[i].spread == &spread) {
      pass.entries_[i].spread = nullptr;
      ++pass.stopped_;
    }
    spread.playIndex_ = -1;
  }

 private:
  struct Entry {
    SpreadBlockHitEffect* spread = nullptr;  // null once it ended or was stopped
    Transform* transform = nullptr;          // the spread's, which stays its own while it plays
    uint64_t startFrame = 0;
    bool started = false;
    bool fadeDone = false;
    double fadeTime = 0;
    double scaleTime = 0;
    float alphaFrom = 0;
    Vector3 scaleFrom;
  };

  static SpreadPass& Get() {
    static SpreadPass pass;
    return pass;
  }

  SpreadPass() {
    entries_.reserve(64);
    World::AddHook(FramePhase::AfterUpdate, [this] { Advance(); });
    World::AddHook(FramePhase::Reset, [] {
      SpreadPass& pass = Get();
      for (Entry& entry : pass.entries_)
        if (entry.spread) entry.spread->playIndex_ = -1;
      pass.entries_.clear();
      pass.stopped_ = 0;
    });
  }

  static float Progress(double time, float duration, Ease ease) {
    double u = duration > 0 ? time / duration : 1.0;
    u = u < 0 ? 0 : (u > 1 ? 1 : u);
    return Easing::Evaluate(ease, static_cast<float>(u));
  }

  void Advance() {
    const double dt = Time::deltaTime();
    const uint64_t frame = Time::frameCount();
    if (dt > 0) {
      // A spread recycled below may start again at once and is appended: it plays next frame.
      const size_t count = entries_.size();
      for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (!entry.spread || entry.startFrame == frame || !Step(entry, dt)) continue;
        // The growth ended: the spread stops, and goes back to its pool when it recycles itself.
        SpreadBlockHitEffect& spread = *entry.spread;
        entry.spread = nullptr;
        ++stopped_;
        spread.playIndex_ = -1;
        if (spread.isAutoDisable) PoolExtensions::Recycle(&spread);
      }
    }
    Compact();
  }

  // One frame of the fade and the growth; true when the growth has ended.
  static bool Step(Entry& entry, double dt) {
    const SpreadBlockHitEffect& spread = *entry.spread;
    SpriteRenderer* sprite = spread.sprite.get();
    Transform& transform = *entry.transform;
    if (!entry.started) {
      entry.started = true;
      entry.alphaFrom = sprite ? sprite->color.a : 0.f;
      entry.scaleFrom = transform.localScale();
    }
    bool faded = false;  // the fade ran this frame, with this progress:
    float fade = 0;
    if (sprite && !entry.fadeDone) {
      entry.fadeTime += dt;
      entry.fadeDone = entry.fadeTime >= spread.fadeDuration;
      fade = entry.fadeDone ? 1.f : Progress(entry.fadeTime, spread.fadeDuration, spread.fadeEase);
      faded = true;
      sprite->color.a = fade == 1.f
                            ? spread.fadeEndValue
                            : entry.alphaFrom + (spread.fadeEndValue - entry.alphaFrom) * fade;
    }
    entry.scaleTime += dt;
    // The growth mostly runs the fade's curve over the fade's time: then its progress is the
    // fade's, worked out once.
    const bool sameCurve = faded && entry.scaleTime == entry.fadeTime &&
                           spread.scaleDuration == spread.fadeDuration &&
                           spread.scaleEase == spread.fadeEase;
    const bool scaled = sameCurve ? entry.fadeDone : entry.scaleTime >= spread.scaleDuration;
    float e = fade;
    if (!sameCurve)
      e = scaled ? 1.f : Progress(entry.scaleTime, spread.scaleDuration, spread.scaleEase);
    const float end = spread.scaleEndValue;
    transform.SetLocalScale(e == 1.f
                                ? Vector3{end, end, end}
                                : entry.scaleFrom + (Vector3{end, end, end} - entry.scaleFrom) * e);
    return scaled;
  }

  void Compact() {
    // Ended entries are skipped until they make up a quarter of the list.
    if (stopped_ == 0 || stopped_ * 4 < entries_.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].spread) continue;
      if (kept != i) {
        entries_[kept] = entries_[i];
        entries_[kept].spread->playIndex_ = static_cast<int>(kept);
      }
      ++kept;
    }
    entries_.resize(kept);
    stopped_ = 0;
  }

  std::vector<Entry> entries_;
  size_t stopped_ = 0;
};

void SpreadBlockHitEffect::OnDisable() {
  Stop();
}

void SpreadBlockHitEffect::OnDestroy() {
  Stop();
}

void SpreadBlockHitEffect::Stop() {
  SpreadPass::Stop(*this);
}

void SpreadBlockHitEffect::Reload() {
  if (SpriteRenderer* s = sprite.get()) s->color.a = fadeStartValue;
  transform().SetLocalScale({scaleStartValue, scaleStartValue, 1});
  transform().SetLocalEulerZ(0);
}

void SpreadBlockHitEffect::StartSpread(const std::string& picture) {
  SpriteRenderer* s = sprite.get();
  if (s && !picture.empty()) s->sprite = picture;
  Stop();
  Reload();
  SpreadPass::Play(*this);
}

}  // namespace rb
