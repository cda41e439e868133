// The game's sound effects, synthesised at start-up: short tones, sweeps and noise bursts, so
// nothing is shipped or downloaded. Mono 16-bit samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rb::sdl {

constexpr int kSynthRate = 44100;

// The names of every clip the sound manager can ask for.
const std::vector<std::string>& SynthClipNames();

// The samples of a named clip at kSynthRate; empty for an unknown name.
std::vector<int16_t> SynthesizeClip(const std::string& name);

// A WAV file image of the samples, for loaders that read WAV from memory.
std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples, int rate = kSynthRate);

}  // namespace rb::sdl
