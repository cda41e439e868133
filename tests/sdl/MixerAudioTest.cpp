/*
 * Checks the sound output's name lookup and its behaviour with no device, a missing card and a
 * dummy device. SDL picks its driver from the environment, so each device test sets the variable
 * before Start and unsets it afterwards, as the environment is shared by the whole process. Start
 * also registers the clips in the static AudioClip registry, which those tests clear at the end.
 * Captured log lines show whether a failure was reported once or playback went without complaint.
 */
#include "sdl/MixerAudio.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/LogCapture.h"
#include "platform/audio/AudioClip.h"
#include "sdl/SoundSynth.h"
#include "support/TempDir.h"

namespace rb::sdl {
namespace {

TEST(MixerAudioTest, GameNamesFindTheirClips) {
  // Lookup is not by exact spelling: BombSound1 differs from its clip only in case, while
  // ResetBall maps to a longer name.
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
  // Emptied first, so the clips found below must have been registered by this Start, even though
  // it fails.
  AudioClip::ClearRegistry();
  MixerAudio audio;
  EXPECT_FALSE(audio.Start(true));
  EXPECT_FALSE(audio.HasDevice());
  EXPECT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].message.find("silent"), std::string::npos);
  // Clip lengths are known all the same, so the audio model times its sources right.
  for (const std::string& name : SynthClipNames())
    EXPECT_TRUE(AudioClip::IsRegistered(name)) << name;
  // Without a device these calls must do nothing and add no log line, which the second count
  // checks.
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

TEST(MixerAudioTest, AMissingSoundCardGivesOneLineNotTheDriversPages) {
  // ALSA without a card prints its configuration errors on standard error by itself.
  TempDir dir;
  const std::string errFile = dir.File("stderr.txt");
  test::LogCapture logs;
  SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
  SDL_setenv("AUDIODEV", "hw:97", 1);  // a card no machine has
  std::fflush(stderr);
  // Keeps a copy of the real error stream while the descriptor points at the file, so text printed
  // by the driver library is caught too.
  const int saved = dup(STDERR_FILENO);
  FILE* capture = std::freopen(errFile.c_str(), "w", stderr);
  bool started = false;
  {
    // Destroyed inside the block, while the capture is still on, so anything printed during
    // shutdown also lands in the file.
    MixerAudio audio;
    started = audio.Start(true);
  }
  // Buffered text has to reach the file before the descriptor is switched back.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  (void)capture;
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("AUDIODEV");
  AudioClip::ClearRegistry();
  // Skipping returns from the test, so it comes after the stream, environment and registry are
  // restored.
  if (started) GTEST_SKIP() << "this machine opened the card";
  std::ifstream in(errFile);
  std::string printed((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(printed, "");
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].message.find("sound is off"), std::string::npos);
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
  // The streamed message is evaluated only on failure, when there is a first line to read.
  EXPECT_TRUE(logs.lines.empty()) << logs.lines[0].message;
  unsetenv("SDL_AUDIODRIVER");
  AudioClip::ClearRegistry();
}

}  // namespace
}  // namespace rb::sdl
