// The recording stand-ins for device services.
#include "platform/HeadlessDevices.h"

#include "platform/Debug.h"

namespace rb {

void RecordingUrlOpener::OpenURL(const std::string& url) {
  Debug::Log("[Device] OpenURL: " + url);
  opened_.push_back(url);
}

}  // namespace rb
