// The audio model as the headless build records it: plays, one-shots, volumes, and clips that
// end on their own in real time.
#include <gtest/gtest.h>

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace rb {
namespace {

using Kind = RecordingAudioBackend::Kind;

// Fixture that puts a recording backend in place of a real one, so a test acts on AudioSource
// components and then reads the calls they sent out of audio_. The world, the listener, the clip
// registry and the installed backend are shared by the whole process, hence the resets both before
// and after a test.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    AudioListener::Reset();
    AudioClip::ClearRegistry();
    AudioBackend::Install(&audio_);
  }
  void TearDown() override {
    // The world goes first, while audio_ is still installed, so a source that sends something as
    // it is torn down has a live backend. Install(nullptr) then drops the pointer before audio_
    // dies with the fixture.
    World::Reset();
    AudioBackend::Install(nullptr);
    AudioListener::Reset();
    AudioClip::ClearRegistry();
    Time::SetTimeScale(1);
  }
  // The object is inactive while the component is added, which leaves time to clear playOnAwake.
  // On an active object the source would wake before the flag could be changed.
  AudioSource* Source(const char* name = "sfx") {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = false;
    go->SetActive(true);
    return s;
  }
  // Rounds to the nearest count of 0.1 s steps: 1.1f * 10 + 0.5 is about 11.5, cut to 11 steps.
  // Without the 0.5 a product just under a whole number would lose a step.
  static void Run(float seconds) {
    for (int i = 0, n = int(seconds * 10 + 0.5f); i < n; ++i) World::Step(0.1f);
  }
  RecordingAudioBackend audio_;
};

TEST_F(AudioSourceTest, OneShotsAreRecordedAndSoundForTheirLengthInRealTime) {
  AudioClip::Register("touch", 0.25f);
  AudioSource* s = Source();
  s->volume = 0.8f;
  AudioListener::SetVolume(0.5f);
  s->PlayOneShot("touch", 0.5f);
  s->PlayOneShot("coin");  // unregistered: one second
  ASSERT_EQ(audio_.Count(Kind::OneShot), 2);
  EXPECT_EQ(audio_.ClipsPlayed(), (std::vector<std::string>{"touch", "coin"}));
  // Source volume 0.8, the one-shot's own scale 0.5 and listener volume 0.5 multiply to 0.2.
  EXPECT_FLOAT_EQ(audio_.Calls()[0].volume, 0.8f * 0.5f * 0.5f);
  EXPECT_EQ(audio_.Calls()[0].sourceId, s->sourceId());
  Time::SetTimeScale(0);  // a paused game still hears its sounds end
  Run(0.5f);
  // After 0.5 s "touch" (0.25 s) is over but "coin" still has half a second to go; at 1.1 s both
  // are done.
  EXPECT_TRUE(s->isPlaying());
  Run(0.6f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ClipsEndPauseHoldsTheClockAndLoopsGoOn) {
  AudioClip::Register("win", 2);
  AudioSource* s = Source();
  s->clip = "win";
  s->Play();
  Run(1);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Longer than the 2 s clip, so a clock that ran on during the pause would have ended it. It
  // resumes at 1 s, and 1.1 s more passes the end.
  Run(5);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 1, 1e-4f);
  Run(1.1f);
  EXPECT_FALSE(s->isPlaying());

  s->loop = true;
  s->Play();
  Run(5);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio_.Count(Kind::Play), 2);
  // The calls run Play, Pause, Resume, Play, Stop. The first clip's natural end adds no call,
  // which is why the second play sits at index 3.
  EXPECT_TRUE(audio_.Calls()[1].kind == Kind::Pause && audio_.Calls()[2].kind == Kind::Resume);
  EXPECT_TRUE(audio_.Calls()[3].flag);  // the second play loops
  EXPECT_EQ(audio_.Calls().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, VolumeChangesReachTheBackendAtTheEndOfTheFrame) {
  AudioSource* music = Source("music");
  music->clip = "theme";
  music->loop = true;
  music->Play();
  // Drops the Play call, so the indexes below count volume calls only.
  audio_.Clear();
  World::Step(0.1f);
  EXPECT_EQ(audio_.Count(Kind::SetVolume), 0);  // nothing changed
  music->volume = 0.3f;
  World::Step(0.1f);
  music->mute = true;
  World::Step(0.1f);
  // Two changed frames give two calls; mute reaches the backend as volume 0, while the source's
  // own volume stays 0.3.
  ASSERT_EQ(audio_.Count(Kind::SetVolume), 2);
  EXPECT_FLOAT_EQ(audio_.Calls()[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(audio_.Calls()[1].volume, 0);
  AudioListener::SetPause(true);
  // Unlike source volume, the listener's pause is sent at once, with no World::Step in between.
  EXPECT_EQ(audio_.Calls().back().kind, Kind::ListenerPause);
  EXPECT_TRUE(audio_.Calls().back().flag);
}

TEST_F(AudioSourceTest, SilentCasesLogAndSendNothing) {
  Debug::SetConsoleOutput(false);
  int warnings = 0;
  int sink = Debug::AddSink([&](const std::string&, const std::string&, LogType t) {
    warnings += t == LogType::Warning;
  });
  AudioSource* s = Source();
  s->Play();  // no clip
  s->PlayOneShot(AudioClip());
  s->clip = "x";
  // The third silent case: a clip is set, but the source is disabled. Together with the missing
  // clip and the empty one-shot this makes the three warnings.
  s->SetEnabled(false);
  s->Play();
  Debug::RemoveSink(sink);
  Debug::SetConsoleOutput(true);
  EXPECT_EQ(warnings, 3);
  EXPECT_TRUE(audio_.Calls().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDisablingStops) {
  GameObject* go = GameObject::Create("ambience");
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  // playOnAwake is left at its default, which is on, so activating the object is enough to start
  // the clip.
  s->clip = "wind";
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio_.Count(Kind::Play), 1);
  EXPECT_EQ(audio_.Count(Kind::Stop), 1);
}

}  // namespace
}  // namespace rb
