// What the fuzz targets share: a quiet log, and the stop that turns a broken promise into a
// crash the fuzzer (or the replay test) reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rb::fuzz {

// Turns the log's console output off once: a target logs a line for nearly every bad input.
void QuietLog();

// The input as text.
inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes `what` and aborts.
[[noreturn]] void Broken(const std::string& what);

}  // namespace rb::fuzz

// Each target defines this; libFuzzer calls it, and so does the replay of the corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
