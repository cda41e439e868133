// Writes RGBA pixels as a PNG file (compressed with zlib).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rb::sdl {

// `rgba` holds width * height * 4 bytes, rows top to bottom. False (and a log line) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace rb::sdl
