#include "sdl/MixerAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/LogCapture.h"
#include "platform/audio/AudioClip.h"
#include "sdl/SoundSynth.h"

namespace rb::sdl {
namespace {

TEST(MixerAudioTest, GameNamesFindTheirClips) {
  const std::pair<const char*, const char*> cases[] = {
      {"touch", "touch"},
      {"Touch", "touch"},
      {"BombSound1", "bombSound1"},
      {"GetScore", "getscore"},
      {"ResetBall", "resetBallButton"},
      {"laser", "laser"},
      {"BackgroundMusic", ""},
      {"nonsense", ""},
  };
  for (auto [name, clip] : cases) EXPECT_EQ(MixerAudio::ResolveClip(name), clip) << name;
}

TEST(MixerAudioTest, WithoutADeviceItLogsOnceAndStaysSilent) {
  test::LogCapture logs;
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioClip::ClearRegistry();
  MixerAudio audio;
  EXPECT_FALSE(audio.Start(true));
  EXPECT_FALSE(audio.HasDevice());
  EXPECT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].message.find("silent"), std::string::npos);
  // Clip lengths are known all the same, so the audio model times its sources right.
  for (const std::string& name : SynthClipNames())
    EXPECT_TRUE(AudioClip::IsRegistered(name)) << name;
  audio.Play(1, "touch", 1, false);
  audio.PlayOneShot(1, "success", 0.5f);
  audio.SetVolume(1, 0.2f);
  audio.Pause(1);
  audio.Resume(1);
  audio.SetPaused(true);
  audio.Stop(1);
  EXPECT_EQ(logs.lines.size(), 1u);
  unsetenv("SDL_AUDIODRIVER");
  AudioClip::ClearRegistry();
}

TEST(MixerAudioTest, ADummyDevicePlaysEveryClip) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::LogCapture logs;
  MixerAudio audio;
  ASSERT_TRUE(audio.Start(true));
  for (const std::string& name : SynthClipNames()) audio.PlayOneShot(7, name, 0.5f);
  audio.Play(8, "Touch", 1, true);
  audio.Stop(7);
  audio.Stop(8);
  audio.Shutdown();
  EXPECT_TRUE(logs.lines.empty()) << logs.lines[0].message;
  unsetenv("SDL_AUDIODRIVER");
  AudioClip::ClearRegistry();
}

}  // namespace
}  // namespace rb::sdl
