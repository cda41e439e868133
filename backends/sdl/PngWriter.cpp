/*
 * Turns a top-to-bottom RGBA buffer into a PNG in memory and stores it on disk. EncodePng puts a
 * filter byte before every row, deflates the whole with zlib and wraps it in length-prefixed,
 * checksummed chunks. WritePng checks the buffer's size first, because the encoder reads width *
 * height * 4 bytes without checking.
 */
#include "sdl/PngWriter.h"

#include <array>
#include <cstdio>

#include <zlib.h>

#include "platform/Debug.h"

namespace rb::sdl {
namespace {

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Returns the running value without the final inversion, which Chunk applies.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
  for (size_t i = 0; i < n; ++i) crc = CrcTable()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xFF);
}

// The length counts the data alone, while the CRC covers type and data, so `start` is taken after
// the length is written. For the empty IEND the length is 0 and the CRC covers just the four
// letters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const uint8_t* row = rgba.data() + static_cast<size_t>(y) * width * 4;
    raw.insert(raw.end(), row, row + width * 4);
  }
  // compressBound gives the worst case; compress2 then sets `size` to the bytes really used.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(size);
  if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  z.resize(size);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, static_cast<uint32_t>(width));
  Put32(ihdr, static_cast<uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    Debug::LogError("[Screenshot] no picture to write to " + path);
    return false;
  }
  std::vector<uint8_t> png = EncodePng(width, height, rgba);
  if (png.empty()) {
    Debug::LogError("[Screenshot] could not compress the picture for " + path);
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    Debug::LogError("[Screenshot] cannot write " + path);
    return false;
  }
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // Closing flushes buffered bytes, so a full disk may show up only here. fclose stands left of &&
  // to run even after a short write.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) Debug::LogError("[Screenshot] failed writing " + path);
  return ok;
}

}  // namespace rb::sdl
