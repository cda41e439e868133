// The sound manager's switches, volumes, throttles and channel rules, heard through the
// recording audio backend.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace rb {
namespace {

// Drives a SoundManager wired to two audio sources and checks what reaches the recording backend.
// SetUp builds a new world, store and backend for each test, so no setting carries over from the
// one before. A test changes switches or volumes, asks for sounds, steps the world and then reads
// the list of played clips. The store holds the settings, which is why some tests write to it
// directly or swap it between two sounds.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Services::SetStore(&store);
    AudioBackend::Install(&backend);
    GameObject* root = GameObject::Create("Sound");
    // The root stays inactive until both sources are assigned, so the manager first becomes active
    // with its fields already filled in.
    root->SetActive(false);
    auto* fx = GameObject::Create("Effects", root)->AddComponent<AudioSource>();
    fx->playOnAwake = false;
    auto* music = GameObject::Create("Music", root)->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    music->clip = "theme";
    manager = root->AddComponent<SoundManager>();
    manager->soundEffect = fx;
    manager->backgroundMusic = music;
    root->SetActive(true);
  }
  // The world goes first, while the backend and store are still installed. Both are members of the
  // fixture, so the global pointers must be cleared before the fixture is destroyed.
  void TearDown() override {
    World::Reset();
    AudioBackend::Install(nullptr);
    Services::SetStore(nullptr);
  }
  int Heard(const std::string& clip) {
    int n = 0;
    // The comparison adds 1 for an exact name match and 0 otherwise.
    for (auto& c : backend.ClipsPlayed()) n += c == clip;
    return n;
  }

  MemoryStore store;
  RecordingAudioBackend backend;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, ANewPlayerHearsNothingUntilEffectsAreSwitchedOn) {
  manager->PlayAudioClip(AudioClipDefine::Success);
  World::Step(0.016f);
  EXPECT_EQ(Heard("success"), 0);
  manager->SetSoundEffectEnable(true);
  EXPECT_EQ(store.Committed().count(SoundManager::kSoundEffectEnable), 1u);  // written at once
  manager->PlayAudioClip(AudioClipDefine::Success);
  World::Step(0.016f);
  EXPECT_EQ(Heard("success"), 1);
  manager->PlayAudioClip(AudioClipDefine::BackgroundMusic);  // asks for nothing
  manager->PlaySound("NoSuchClip");
  World::Step(0.016f);
  // The total is checked rather than one name, so a clip played under any name by the last two
  // calls would show up here.
  EXPECT_EQ(backend.ClipsPlayed().size(), 1u);
}

TEST_F(SoundManagerTest, TouchIsThrottledInRealTime) {
  manager->SetSoundEffectEnable(true);
  for (int i = 0; i < 50; ++i) manager->PlaySound("Touch");  // 50 balls in one frame
  World::Step(0.016f);
  EXPECT_EQ(Heard("touch"), 1);
  // With game time frozen, the second touch is heard only if the throttle window runs on a clock
  // that ignores the time scale.
  Time::SetTimeScale(0);  // the throttle window is real time
  World::Step(0.016f);
  manager->PlaySound("Touch");
  World::Step(0.016f);
  EXPECT_EQ(Heard("touch"), 2);
  // The time scale is global state, so it is put back before the next test.
  Time::SetTimeScale(1);
}

// The throttled sounds keep the switch between bounces: a setter, a write to the store that
// skips the setters, a wiped store or another store must still be heard at once, even within
// the frame.
TEST_F(SoundManagerTest, TouchFollowsTheEffectSettingsAndTheInstalledStore) {
  // This silent call must not start the throttle window, or the touch right after the switch would
  // be lost in the same frame.
  manager->PlaySound("Touch");  // off: nothing
  manager->SetSoundEffectEnable(true);
  manager->PlaySound("Touch");
  // The 0.05 s step is longer than the gap TouchIsThrottledInRealTime needs between two touches,
  // so a silent touch below comes from the settings and not from the throttle.
  World::Step(0.05f);
  EXPECT_EQ(Heard("touch"), 1);
  manager->SetSoundEffectVolume(0);  // a zero volume reads as off
  manager->PlaySound("Touch");
  World::Step(0.05f);
  EXPECT_EQ(Heard("touch"), 1);

  MemoryStore other;
  // Only the switch is written here. The touch is still heard, so a store without a volume does
  // not count as volume zero.
  other.SetInt(SoundManager::kSoundEffectEnable, 1);
  Services::SetStore(&other);
  manager->PlaySound("Touch");
  World::Step(0.05f);
  EXPECT_EQ(Heard("touch"), 2);
  // The first store still holds volume 0, so the same call falls silent again. It must also be
  // back in place before the local store goes out of scope.
  Services::SetStore(&store);
  manager->PlaySound("Touch");
  World::Step(0.05f);
  EXPECT_EQ(Heard("touch"), 2);

  // The switch in this store is still on from the start of the test, so the volume alone brings
  // the sound back.
  store.SetFloat(SoundManager::kSoundEffectVolume, 1);  // straight into the store
  manager->PlaySound("Touch");
  World::Step(0.05f);
  EXPECT_EQ(Heard("touch"), 3);
  store.DeleteAll();  // effects are off for a wiped save
  manager->PlaySound("Touch");
  World::Step(0.05f);
  EXPECT_EQ(Heard("touch"), 3);
}

TEST_F(SoundManagerTest, OverrideStopsTheFirstSoundAndDuplicateKeepsIt) {
  manager->SetSoundEffectEnable(true);
  manager->PlaySoundEffect("a", PlaySoundType::Override);
  World::Step(0.016f);
  manager->PlaySoundEffect("b", PlaySoundType::Override);
  World::Step(0.016f);
  EXPECT_GE(backend.Count(RecordingAudioBackend::Kind::Stop), 1);
  // Drops the records of "a" and "b", so the zero stops expected below concern "c" alone.
  backend.Clear();
  manager->PlaySoundEffect("c", PlaySoundType::Duplicate);
  World::Step(0.016f);
  EXPECT_EQ(Heard("c"), 1);
  EXPECT_EQ(backend.Count(RecordingAudioBackend::Kind::Stop), 0);
}

TEST_F(SoundManagerTest, VolumesClampAndAZeroVolumeReadsAsOff) {
  manager->SetSoundEffectEnable(true);
  manager->SetSoundEffectVolume(0);
  EXPECT_FALSE(manager->SoundEffectEnable());
  // 1.5 is clamped to 1, and effects read as on again without a second call to the switch: volume
  // 0 hid the switch but did not clear it.
  manager->SetSoundEffectVolume(1.5f);
  EXPECT_FLOAT_EQ(manager->SoundEffectVolume(), 1);
  EXPECT_TRUE(manager->SoundEffectEnable());
}

TEST_F(SoundManagerTest, MusicSwitchActsOnlyOnAChange) {
  manager->SetBackgroundMusicEnable(false);  // already off: nothing
  World::Step(0.016f);
  EXPECT_EQ(Heard("theme"), 0);
  manager->SetBackgroundMusicEnable(true);
  World::Step(0.016f);
  EXPECT_EQ(Heard("theme"), 1);
  // Switching on twice must not restart the theme, so the count stays at 1.
  manager->SetBackgroundMusicEnable(true);
  World::Step(0.016f);
  EXPECT_EQ(Heard("theme"), 1);
  manager->SetBackgroundMusicEnable(false);
  EXPECT_TRUE(manager->backgroundPausing);
}

TEST_F(SoundManagerTest, FadesFollowGameTimeAndAMissingSourceOnlyWarns) {
  AudioSource* fx = manager->soundEffect.get();
  bool done = false;
  manager->FadeInSound(fx, 0.8f, 1, [&] { done = true; });
  for (int i = 0; i < 5; ++i) World::Step(0.1f);
  // Five steps of 0.1 s are half of the one-second fade, so the volume is near half of 0.8. The
  // tolerance of 0.09 allows for one step of 0.08 either way.
  EXPECT_NEAR(fx->volume, 0.4f, 0.09f);
  // Six more steps make 1.1 s, just past the end of the fade, so the callback has run and the
  // volume rests exactly on its target.
  for (int i = 0; i < 6; ++i) World::Step(0.1f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(fx->volume, 0.8f);
  manager->FadeOutSound(nullptr);  // logged, nothing else
}

}  // namespace
}  // namespace rb
