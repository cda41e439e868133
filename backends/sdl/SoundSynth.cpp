/*
 * Synthesises named sound effects from a table of recipes. A recipe makes a Mixer of fixed length
 * and adds voices, which sum into one buffer of doubles; Finish then scales the sum to 16-bit
 * samples. SynthesizeClip runs the recipe afresh on each call and keeps nothing, and ToWav puts a
 * header in front of the samples. Noise starts from a fixed seed, so a clip comes out the same
 * each time.
 */
#include "sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

namespace rb::sdl {
namespace {

constexpr double kTau = 6.283185307179586;

// The recipes fill this by position, so the order of the fields matters. Both frequencies must be
// above 0 because Add raises f1 / f0 to a power; noise voices pass 1, 1, which doesn't affect
// their sound.
struct Voice {
  double f0, f1;      // start and end frequency (Hz), swept exponentially
  double start, len;  // seconds
  double gain;
  enum Wave { Sine, Square, Triangle, Noise } wave = Sine;
  double attack = 0.005, release = 0.6;  // release as a share of the length
};

class Mixer {
 public:
  // The extra sample keeps the buffer from being empty: 0.25 s gives 11026 samples.
  explicit Mixer(double seconds) : buf_(static_cast<size_t>(seconds * kSynthRate) + 1, 0.0) {}

  void Add(const Voice& v) {
    double phase = 0;
    uint32_t noise = 0x9E3779B9u;
    size_t from = static_cast<size_t>(v.start * kSynthRate);
    size_t n = static_cast<size_t>(v.len * kSynthRate);
    // A voice that runs past the buffer is cut off there. The second note of uiSelect would last
    // until 0.128 s, but its clip ends at 0.12 s.
    for (size_t i = 0; i < n && from + i < buf_.size(); ++i) {
      double t = static_cast<double>(i) / kSynthRate;
      double u = t / v.len;
      double f = v.f0 * std::pow(v.f1 / v.f0, u);
      // The phase is summed step by step because the frequency changes; computing it from f * t
      // would bend the sweep. A sweep from 300 to 1200 Hz passes 600 Hz halfway, the geometric
      // middle.
      phase += kTau * f / kSynthRate;
      double s = 0;
      switch (v.wave) {
        case Voice::Sine:
          s = std::sin(phase);
          break;
        case Voice::Square:
          s = std::sin(phase) >= 0 ? 0.6 : -0.6;
          break;
        case Voice::Triangle:
          // asin(sin) folds the phase into straight ramps between -pi/2 and pi/2, and 2/pi
          // stretches them to -1..1.
          s = 2 / 3.14159265 * std::asin(std::sin(phase));
          break;
        case Voice::Noise:
          noise = noise * 1664525u + 1013904223u;
          // The upper 24 bits become a fraction from 0 to just under 1, then -1..1.
          s = (static_cast<double>(noise >> 8) / (1 << 24)) * 2 - 1;
          break;
      }
      // The attack is in seconds and starts from silence, which avoids a click. The release is a
      // share of the length: with 0.9 the fade begins after a tenth of the voice, with the default
      // 0.6 after 40 percent.
      double env = std::min(1.0, t / v.attack);
      double releaseStart = 1 - v.release;
      if (u > releaseStart) env *= std::max(0.0, 1 - (u - releaseStart) / v.release);
      buf_[from + i] += s * env * v.gain;
    }
  }

  std::vector<int16_t> Finish() const {
    double peak = 1e-9;
    for (double s : buf_) peak = std::max(peak, std::fabs(s));
    // Loud mixes are brought down to a peak of 0.9 * 30000 = 27000, within int16_t; quiet ones
    // aren't raised. The tiny starting peak avoids dividing by zero for a silent buffer.
    double scale = std::min(1.0, 0.9 / peak) * 30000;
    std::vector<int16_t> out(buf_.size());
    for (size_t i = 0; i < buf_.size(); ++i) out[i] = static_cast<int16_t>(buf_[i] * scale);
    return out;
  }

 private:
  std::vector<double> buf_;
};

// A rising arpeggio of notes (semitones above `base`), each `step` seconds.
void Arpeggio(Mixer& m, double base, std::initializer_list<int> notes, double step, double gain,
              Voice::Wave wave = Voice::Triangle) {
  double t = 0;
  for (int n : notes) {
    // Twelve semitones double the frequency: 7 above 660 Hz is about 989 Hz.
    double f = base * std::pow(2.0, n / 12.0);
    // Each note lasts 2.2 steps, so it rings on under the next two.
    m.Add({f, f, t, step * 2.2, gain, wave});
    t += step;
  }
}

using Recipe = std::function<std::vector<int16_t>()>;

const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"touch",
       [] {
         Mixer m(0.05);
         m.Add({1800, 1200, 0, 0.04, 0.5, Voice::Sine, 0.001, 0.9});
         return m.Finish();
       }},
      {"click",
       [] {
         Mixer m(0.06);
         m.Add({900, 600, 0, 0.05, 0.6, Voice::Square, 0.001, 0.9});
         return m.Finish();
       }},
      {"uiSelect",
       [] {
         Mixer m(0.12);
         Arpeggio(m, 660, {0, 7}, 0.04, 0.5);
         return m.Finish();
       }},
      {"levelSelect",
       [] {
         Mixer m(0.25);
         Arpeggio(m, 523, {0, 4, 7}, 0.06, 0.5);
         return m.Finish();
       }},
      {"resetBallButton",
       [] {
         Mixer m(0.3);
         m.Add({300, 1200, 0, 0.25, 0.5, Voice::Triangle, 0.01, 0.5});
         return m.Finish();
       }},
      {"laser",
       [] {
         Mixer m(0.25);
         m.Add({2400, 300, 0, 0.22, 0.5, Voice::Square, 0.002, 0.7});
         return m.Finish();
       }},
      {"bombSound1",
       [] {
         Mixer m(0.35);
         m.Add({120, 40, 0, 0.3, 0.8, Voice::Sine, 0.002, 0.8});
         m.Add({1, 1, 0, 0.2, 0.5, Voice::Noise, 0.001, 0.9});
         return m.Finish();
       }},
      {"bombSound2",
       [] {
         Mixer m(0.6);
         m.Add({90, 30, 0, 0.55, 0.9, Voice::Sine, 0.002, 0.8});
         m.Add({1, 1, 0, 0.45, 0.6, Voice::Noise, 0.001, 0.9});
         return m.Finish();
       }},
      {"bonus1Ball",
       [] {
         Mixer m(0.3);
         Arpeggio(m, 880, {0, 5, 12}, 0.05, 0.5, Voice::Sine);
         return m.Finish();
       }},
      {"getscore",
       [] {
         Mixer m(0.2);
         Arpeggio(m, 988, {0, 7}, 0.05, 0.5, Voice::Sine);
         return m.Finish();
       }},
      {"getGem",
       [] {
         Mixer m(0.4);
         Arpeggio(m, 1175, {0, 4, 7, 12}, 0.05, 0.45, Voice::Sine);
         return m.Finish();
       }},
      {"counting",
       [] {
         Mixer m(0.05);
         m.Add({1400, 1400, 0, 0.035, 0.4, Voice::Square, 0.001, 0.8});
         return m.Finish();
       }},
      {"powerUp",
       [] {
         Mixer m(0.5);
         m.Add({220, 1760, 0, 0.45, 0.5, Voice::Square, 0.01, 0.4});
         return m.Finish();
       }},
      {"warning",
       [] {
         Mixer m(0.6);
         m.Add({440, 440, 0, 0.2, 0.5, Voice::Square});
         m.Add({440, 440, 0.3, 0.2, 0.5, Voice::Square});
         return m.Finish();
       }},
      {"success",
       [] {
         Mixer m(1.0);
         Arpeggio(m, 523, {0, 4, 7, 12, 16, 19, 24}, 0.09, 0.45);
         return m.Finish();
       }},
      {"fail",
       [] {
         Mixer m(1.0);
         Arpeggio(m, 392, {0, -2, -5, -8}, 0.18, 0.5, Voice::Square);
         return m.Finish();
       }},
  };
  return recipes;
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}

// Lowest byte first, as RIFF wants; the PNG writer's function of the same name goes the other way.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// The array type admits only four-letter literals, and the loop leaves out their terminating zero.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

const std::vector<std::string>& SynthClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // The map is ordered, so the names come sorted and not in the order of the table.
    for (auto& [name, recipe] : Recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

std::vector<int16_t> SynthesizeClip(const std::string& name) {
  auto it = Recipes().find(name);
  return it == Recipes().end() ? std::vector<int16_t>{} : it->second();
}

std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples, int rate) {
  std::vector<uint8_t> out;
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  out.reserve(44 + data);
  PutTag(out, "RIFF");
  // Counts what follows these first 8 bytes of the 44-byte header. A 0.25 s clip has 22052 bytes
  // of samples, so this is 22088 and the whole image 22096.
  Put32(out, 36 + data);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, data);
  size_t at = out.size();
  out.resize(at + data);
  std::memcpy(out.data() + at, samples.data(), data);
  return out;
}

}  // namespace rb::sdl
