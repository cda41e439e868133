/*
 * Turns the ads option into a mode: Ready is set first, so it stays when the option is absent or
 * unparsable.
 */
#include "AdsOption.h"

namespace rb::sim {

bool ReadAdsMode(const Options& options, AdsMode& mode, std::string& error) {
  mode = AdsMode::Ready;
  auto text = options.Get("ads");
  if (!text) return true;
  if (auto parsed = ParseAdsMode(*text)) {
    mode = *parsed;
    return true;
  }
  error = "--ads '" + *text + "' is not a mode; the modes are " + AdsModeList();
  return false;
}

}  // namespace rb::sim
