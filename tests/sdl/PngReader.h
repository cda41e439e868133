// A small PNG reader for the tests: 8-bit RGBA files with any row filter, each chunk's CRC
// checked, so a test can look at the pixels of a written picture.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rb::test {

// A failed read leaves rgba empty even where width and height are already set, so check error
// before calling At, which does no range check.
struct PngImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::string error;  // empty when the picture was read
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Walks the chunks, joins the IDAT data, inflates it in one go, then undoes the row filters from
// top to bottom. Each failure returns early with error set.
inline PngImage DecodePng(const std::vector<uint8_t>& png) {
  PngImage img;
  auto be32 = [&](size_t at) {
    return (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) |
           (uint32_t{png[at + 2]} << 8) | png[at + 3];
  };
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin()))
    return img.error = "no PNG signature", img;
  std::vector<uint8_t> z;
  bool ended = false;
  // A chunk takes at least 12 bytes: length, type and CRC at 4 each, around the data.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = be32(at);
    if (at + 12 + length > png.size()) return img.error = "chunk past the end", img;
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    // The CRC covers the type and the data but not the length field, hence the start at + 4 and
    // the 4 extra bytes.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &png[at + 4], length + 4));
    if (crc != be32(at + 8 + length)) return img.error = "bad CRC in " + type, img;
    const uint8_t* data = &png[at + 8];
    if (type == "IHDR") {
      img.width = static_cast<int>(be32(at + 8));
      img.height = static_cast<int>(be32(at + 12));
      if (data[8] != 8 || data[9] != 6) return img.error = "not 8-bit RGBA", img;
    } else if (type == "IDAT") {
      // The IDAT chunks are slices of a single zlib stream and cannot be inflated one by one.
      z.insert(z.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
      break;
    }
    at += 12 + length;
  }
  if (!ended) return img.error = "no IEND", img;
  const size_t stride = static_cast<size_t>(img.width) * 4;
  // Every row has one filter byte before its pixels: 2 by 3 pixels give a stride of 8 and 27 raw
  // bytes.
  std::vector<uint8_t> raw((stride + 1) * img.height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // A stream that inflates to fewer bytes still returns Z_OK, so the size is compared too.
  if (uncompress(raw.data(), &rawSize, z.data(), static_cast<uLong>(z.size())) != Z_OK ||
      rawSize != raw.size())
    return img.error = "bad image data", img;
  img.rgba.resize(stride * img.height);
  for (int y = 0; y < img.height; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* in = &raw[y * (stride + 1) + 1];
    uint8_t* out = &img.rgba[y * stride];
    const uint8_t* up = y > 0 ? &img.rgba[(y - 1) * stride] : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      // Neighbours come from decoded output: left, above and above-left, 4 bytes back for the same
      // channel, and 0 outside the picture.
      int a = i >= 4 ? out[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
      int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Filter 4 takes the neighbour nearest to a + b - c, ties going to a, then b. With a 10, b
      // 20, c 12, p is 18 and the distances are 8, 2 and 6, so b wins.
      int pred = filter == 1   ? a
                 : filter == 2 ? b
                 : filter == 3 ? (a + b) / 2
                 : filter == 4 ? (pa <= pb && pa <= pc ? a
                                  : pb <= pc           ? b
                                                       : c)
                               : 0;
      // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
      out[i] = static_cast<uint8_t>(in[i] + pred);
    }
  }
  return img;
}

inline PngImage ReadPng(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    PngImage img;
    img.error = "cannot open " + path;
    return img;
  }
  return DecodePng(std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {}));
}

}  // namespace rb::test
