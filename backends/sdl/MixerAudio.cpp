/*
 * Plays synthesised clips on mixer channels and remembers which source owns each channel. Start
 * registers clip lengths, opens the device and turns the samples into chunks; Play and PlayOneShot
 * look a chunk up by name and hand it to the private Start, which records owner, kind and relative
 * volume in channels_. Stop, Pause, Resume and SetVolume then reach a source's sounds through that
 * table. Until a device is open, open_ stays false and nothing touches the mixer.
 */
#include "sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/Debug.h"
#include "platform/audio/AudioClip.h"
#include "sdl/SoundSynth.h"

namespace rb::sdl {
namespace {

constexpr int kChannels = 48;

// Maps 0..1 onto SDL_mixer's 0..128, rounded to nearest: 0.3 gives 38.4 + 0.5, so 38.
int MixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Runs `f` with standard error sent to /dev/null: sound drivers (ALSA above all) print pages of
// their own messages when there is no device, where one line of ours says it all.
template <class F>
auto Quietly(F&& f) {
  // Flushing before each switch keeps buffered text on the side it was written for. The
  // redirection holds for the whole process while `f` runs, and is skipped when standard error
  // could not be saved, since it could not be put back.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
  auto result = f();
  std::fflush(stderr);
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  return result;
}

}  // namespace

MixerAudio::~MixerAudio() {
  Shutdown();
}

std::string MixerAudio::ResolveClip(const std::string& name) {
  const auto& names = SynthClipNames();
  if (std::find(names.begin(), names.end(), name) != names.end()) return name;
  const std::string lower = Lower(name);
  for (const auto& n : names)
    if (Lower(n) == lower) return n;
  if (lower == "resetball") return "resetBallButton";
  if (lower == "clickeffect") return "click";
  return "";
}

bool MixerAudio::Start(bool openDevice) {
  for (const auto& name : SynthClipNames()) {
    std::vector<int16_t> samples = SynthesizeClip(name);
    if (samples.empty()) continue;
    // Lengths are registered before the device is tried, so they are known on a silent run too.
    AudioClip::Register(name, static_cast<float>(samples.size()) / kSynthRate);
    if (openDevice) wavs_[name] = ToWav(samples);
  }
  if (!openDevice) return false;
  if (Quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) {
    Debug::LogWarning(std::string("[Audio] no sound device (") + SDL_GetError() +
                      "): sound is off, the game plays on silent");
    wavs_.clear();
    return false;
  }
  if (Quietly([] { return Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, 2, 1024); }) != 0) {
    Debug::LogWarning(std::string("[Audio] no sound device (") + Mix_GetError() +
                      "): sound is off, the game plays on silent");
    // The subsystem did start, so this balances it before giving up; open_ is still false and
    // Shutdown would not.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    wavs_.clear();
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  channels_.assign(kChannels, Channel{});
  for (auto& [name, wav] : wavs_) {
    // The reader points into `wav` without copying, so wavs_ may be cleared only after the loop
    // has loaded each chunk. The 1 makes the loader close the reader, also when it fails.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr)
      chunks_[name] = chunk;
    else
      Debug::LogWarning("[Audio] could not load the sound '" + name + "': " + Mix_GetError());
  }
  wavs_.clear();
  return true;
}

void MixerAudio::Shutdown() {
  if (!open_) return;
  // Channels must stop before their chunks are freed, and the chunks must go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
  if (!open_) return nullptr;
  auto it = chunks_.find(clip);
  if (it == chunks_.end()) {
    // Only names that miss the exact lookup pay for resolving.
    std::string resolved = ResolveClip(clip);
    it = resolved.empty() ? chunks_.end() : chunks_.find(resolved);
  }
  if (it == chunks_.end()) {
    // The set makes an unknown name warn once, however often it is played.
    if (reportedUnknown_.insert(clip).second)
      Debug::LogWarning("[Audio] no sound named '" + clip + "'; it plays nothing");
    return nullptr;
  }
  return it->second;
}

int MixerAudio::Start(uint64_t sourceId, Mix_Chunk* chunk, float volume, bool loop, bool main,
                      float scale) {
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0) {  // every channel busy: grow once, then let the sound go
    // Growth goes in steps of 16, from 48 up to 128. Past that the sound is dropped and -1
    // returned.
    int more = static_cast<int>(channels_.size()) + 16;
    if (more <= 128) {
      Mix_AllocateChannels(more);
      channels_.resize(more);
      ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (ch < 0) return -1;
  }
  if (ch >= static_cast<int>(channels_.size())) channels_.resize(ch + 1);
  channels_[ch] = {sourceId, main, scale};
  Mix_Volume(ch, MixVolume(volume));
  return ch;
}

template <class F>
void MixerAudio::ForOwned(uint64_t sourceId, F&& f) {
  // A finished sound leaves its record behind, so ownership counts only while the channel plays.
  // Paused channels still count as playing, which lets Resume find them.
  for (size_t ch = 0; ch < channels_.size(); ++ch)
    if (channels_[ch].owner == sourceId && Mix_Playing(static_cast<int>(ch)))
      f(static_cast<int>(ch), channels_[ch]);
}

void MixerAudio::Play(uint64_t sourceId, const std::string& clip, float volume, bool loop) {
  sourceVolume_[sourceId] = volume;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // Only the source's previous main clip is cut; its one-shots ring on.
  ForOwned(sourceId, [](int ch, Channel& c) {
    if (c.main) Mix_HaltChannel(ch);
  });
  Start(sourceId, chunk, volume, loop, true, 1);
}

void MixerAudio::PlayOneShot(uint64_t sourceId, const std::string& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  auto it = sourceVolume_.find(sourceId);
  // The scale lets a later SetVolume keep the one-shot's proportion: at source volume 0.5 a
  // one-shot of 0.4 gets 0.8, and SetVolume(0.25) then plays it at 0.2. With no known or a zero
  // source volume the scale is 1.
  float base = it != sourceVolume_.end() && it->second > 0 ? it->second : 0;
  Start(sourceId, chunk, volume, false, false, base > 0 ? volume / base : 1);
}

void MixerAudio::Stop(uint64_t sourceId) {
  if (!open_) return;
  ForOwned(sourceId, [](int ch, Channel&) { Mix_HaltChannel(ch); });
}

void MixerAudio::Pause(uint64_t sourceId) {
  if (!open_) return;
  ForOwned(sourceId, [](int ch, Channel&) { Mix_Pause(ch); });
}

void MixerAudio::Resume(uint64_t sourceId) {
  if (!open_) return;
  ForOwned(sourceId, [](int ch, Channel&) { Mix_Resume(ch); });
}

void MixerAudio::SetVolume(uint64_t sourceId, float volume) {
  // Stored even without a device, as PlayOneShot divides by it.
  sourceVolume_[sourceId] = volume;
  if (!open_) return;
  ForOwned(sourceId, [volume](int ch, Channel& c) { Mix_Volume(ch, MixVolume(volume * c.scale)); });
}

void MixerAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace rb::sdl
