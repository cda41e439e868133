/*
 * Estimates text size from built-in advance tables unless other metrics have been installed.
 * Callers reach the metrics through Current(), which picks the installed object or the fixed one
 * at each call. The fixed one adds up whole thousandths of the pixel size and scales once at the
 * end.
 */
#include "platform/ui/FontMetrics.h"

#include <cstdint>

namespace rb {
namespace {

// Printable ASCII from ' ' to '~'.
constexpr uint16_t kRegular[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361,  318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635,  611, 732, 684, 989, 685,
    611, 685, 390, 337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352,  635, 634, 278, 278, 579,
    278, 974, 634, 612, 635, 635, 411, 521, 392, 634, 592, 818, 592, 592,  525, 636, 337, 636, 838};
// Same order as kRegular, so one subscript, the character minus 32, serves both faces.
constexpr uint16_t kBold[95] = {
    348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 365,
    696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
    1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 372, 775, 637, 995,  837, 850,
    733,  850, 770, 720, 682, 812,  774, 1103, 771, 724, 725, 457, 365, 457,  838, 500,
    500,  675, 716, 593, 716, 678,  435, 716,  712, 343, 343, 665, 343, 1042, 712, 687,
    716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838};
constexpr float kLineSkip = 1.165f;  // of the pixel size, both faces
constexpr uint16_t kOther = 640;     // a character outside ASCII: about a capital's width

const FixedFontMetrics kFixed;
const FontMetrics* installed = nullptr;

}  // namespace

const FontMetrics& FontMetrics::Current() {
  return installed ? *installed : kFixed;
}

// Only the pointer is stored; a reference taken earlier from Current() does not switch.
void FontMetrics::Install(const FontMetrics* metrics) {
  installed = metrics;
}

// Regular "A1" at 20 pixels: (684 + 636) * 20 / 1000 = 26.4. No kerning is applied.
float FixedFontMetrics::Width(const std::string& text, float pixelSize, bool bold) const {
  const uint16_t* table = bold ? kBold : kRegular;
  uint32_t sum = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Continuation bytes (0x80 to 0xBF) match neither branch, so a two-byte character adds 640
    // once, not twice.
    if (c >= 32 && c < 127)
      sum += table[c - 32];
    else if (c >= 0xC0 || c < 32)  // the first byte of a UTF-8 sequence, or a control
      sum += c < 32 ? 0 : kOther;
  }
  return static_cast<float>(sum) * pixelSize / 1000.f;
}

float FixedFontMetrics::LineHeight(float pixelSize, bool) const {
  return pixelSize * kLineSkip;
}

}  // namespace rb
