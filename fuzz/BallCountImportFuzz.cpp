// The design-time import of ball counts from "stageinfo N, count" text: one count per level,
// each within the bounds a level may have.
#include "FuzzSupport.h"
#include "board/LoadResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rb::fuzz::QuietLog();
  constexpr int kLevels = 1000;
  const std::vector<int> counts = rb::ImportBallCounts(rb::fuzz::Text(data, size), kLevels);
  if (counts.size() != kLevels) rb::fuzz::Broken("not one count per level");
  for (int count : counts)
    if (count < 1 || count > rb::LoadResource::kMaxBallCount)
      rb::fuzz::Broken("a count out of bounds: " + std::to_string(count));
  return 0;
}
