// The video-ad SDK as the game uses it: initialise with an app id, load a placement, ask whether
// it is ready, show it; a listener hears about readiness, errors, the start and the end of a
// showing. Listener calls arrive on the main thread, between frames.
#pragma once

#include <string>

namespace rb {

// How a showing ended; the numbers are the SDK's.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* ShowResultName(ShowResult result);

class VideoAdListener {
 public:
  virtual ~VideoAdListener() = default;
  virtual void OnVideoAdReady(const std::string& placementId) = 0;
  virtual void OnVideoAdError(const std::string& message) = 0;
  virtual void OnVideoAdStart(const std::string& placementId) = 0;
  // The showing is over (the video has closed) with `result`.
  virtual void OnVideoAdFinish(const std::string& placementId, ShowResult result) = 0;
};

class VideoAdSdk {
 public:
  virtual ~VideoAdSdk() = default;

  // One listener at a time; nullptr (or another listener) replaces it.
  virtual void SetListener(VideoAdListener* listener) = 0;
  virtual void Initialize(const std::string& appId, bool testMode, bool perPlacementLoad) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(const std::string& placementId) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId) = 0;
  virtual std::string Version() const = 0;
};

}  // namespace rb
