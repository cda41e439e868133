// The developer log window: opened by five quick taps, it keeps every line written to the engine
// log while it is enabled and shows them minimised or full screen.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/SingletonFree.h"
#include "platform/Debug.h"
#include "platform/Math.h"

namespace rb {

class IngameConsole : public SingletonFreeAlive<IngameConsole> {
  REBOUND_COMPONENT(IngameConsole)

 public:
  static constexpr bool CoreModule = true;

  struct Log {
    std::string time;  // local date and time the line was written
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
  };

  std::vector<Log> logs;
  bool show = false;
  bool collapse = false;
  bool screenFulling = false;
  bool showNormal = true;
  bool showError = true;
  bool showWarning = false;
  int normalLogCount = 0;
  int errorLogCount = 0;
  int warningLogCount = 0;
  static constexpr int Margin = 20;
  Vector2 scrollPosition;
  // In screen pixels from the top-left corner, as the GUI lays windows out.
  Rect windowRect = MinimizedRect();
  int guiFontSize = 20;
  static const std::map<LogType, Color> logTypeColors;
  int clickCount = 0;
  double finishTime = std::numeric_limits<double>::max();  // real seconds

  void Show();
  void Hide() { show = false; }
  void ClearLog();
  void ShowMinimize() { windowRect = MinimizedRect(); }
  void ShowFullScreen();
  void RecordLog(const std::string& message, const std::string& stackTrace, LogType type);

  // A press of the primary pointer, at `now` seconds of real time; five taps each within 0.2 s
  // of the previous one open the window.
  void Tap(double now);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;  // reads the pointer's presses in real time

 private:
  static Rect MinimizedRect();

  // A copy made by Instantiate registers its own sink.
  struct SinkId {
    int id = 0;
    SinkId() = default;
    SinkId(const SinkId&) {}
    SinkId& operator=(const SinkId&) { return *this; }
  };
  SinkId sink_;
};

}  // namespace rb
