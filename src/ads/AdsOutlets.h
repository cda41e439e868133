// How the ad service speaks to the layers above it: the player-facing notice ("No ads available
// at this time") and one --report event line per rewarded video. The interface layer and the
// apps fill the two outlets; until a notice outlet is set, a notice is logged and reported as
// the notice line would report it.
#pragma once

#include <functional>
#include <string>

#include "platform/Json.h"

namespace rb {

class AdsOutlets {
 public:
  using Notice = std::function<void(const std::string& text)>;
  using Report = std::function<void(const Json& event)>;

  // Empty puts the default back.
  static void SetNotice(Notice notice);
  static void SetReport(Report report);

  // An information notice for the player.
  static void ShowInfoNotice(const std::string& text);
  // {"event":"video","placement":..,"completed":..,"provider":..}
  static void ReportVideo(const std::string& placement, const std::string& provider,
                          bool completed);
  static void ReportEvent(const Json& event);
};

}  // namespace rb
