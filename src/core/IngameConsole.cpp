// The developer log window's state: the opening gesture, the recorded lines and the window
// rectangle. Drawing reads this state.
#include "core/IngameConsole.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace rb {

// While the component is enabled, a log sink passes engine lines to RecordLog, which stores them,
// counts them by severity and moves the scroll position. Update turns pointer presses into Tap
// calls, and the fifth quick one calls Show. The three counters mirror the contents of logs, so
// both must change together, as they do in ClearLog.
const std::map<LogType, Color> IngameConsole::logTypeColors = {
    {LogType::Assert, Color{1, 0, 1, 1}},           {LogType::Error, Color{1, 0, 0, 1}},
    {LogType::Exception, Color{1, 0, 0, 1}},        {LogType::Log, Color::white()},
    {LogType::Warning, Color{1, 0.92f, 0.016f, 1}},
};

Rect IngameConsole::MinimizedRect() {
  // Sits in the top right corner: a 1280 pixel wide screen gives x = 1280 - 100 - 20 = 1160.
  const float width = 100, height = 50;
  return {Screen::width() - width - Margin, static_cast<float>(Margin), width, height};
}

void IngameConsole::Show() {
  show = true;
  // Scales with the shorter side: 720 gives 17, and 1080 gives 25 after truncation.
  guiFontSize = std::min(Screen::width(), Screen::height()) * 17 / 720;
  screenFulling = false;
  ShowMinimize();
}

void IngameConsole::ShowFullScreen() {
  windowRect = {static_cast<float>(Margin), static_cast<float>(Margin),
                static_cast<float>(Screen::width() - 2 * Margin),
                static_cast<float>(Screen::height() - 2 * Margin)};
}

void IngameConsole::ClearLog() {
  logs.clear();
  normalLogCount = errorLogCount = warningLogCount = 0;
  scrollPosition.y = 0;
}

void IngameConsole::RecordLog(const std::string& message, const std::string& stackTrace,
                              LogType type) {
  logs.push_back({Ticks::Format(Services::GetClock().NowTicks()), message, stackTrace, type});
  switch (type) {
    case LogType::Warning:
      ++warningLogCount;
      break;
    case LogType::Log:
      ++normalLogCount;
      break;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      ++errorLogCount;
      break;
  }
  // Scrolls to the newest line.
  int shown = (showNormal ? normalLogCount : 0) + (showError ? errorLogCount : 0) +
              (showWarning ? warningLogCount : 0);
  // Counts only the types switched on, at 100 units a line: three normal lines and two warnings
  // with showWarning off give 300.
  scrollPosition.y = 100.f * shown;
}

void IngameConsole::Tap(double now) {
  if (show) return;
  // Each tap renews the 0.2 s limit, so taps at 0, 0.1, 0.2, 0.3 and 0.4 open the window; a late
  // one restarts the count at 1.
  clickCount = now < finishTime ? clickCount + 1 : 1;
  if (clickCount >= 5) {
    Show();
    clickCount = 0;
  }
  finishTime = now + 0.2;
}

void IngameConsole::Update() {
  if (Input::GetMouseButtonDown(0)) Tap(Time::unscaledTime());
}

void IngameConsole::OnEnable() {
  // A non-zero id means a sink is registered, so a repeated call does not record lines twice.
  if (sink_.id) return;
  sink_.id = Debug::AddSink([this](const std::string& message, const std::string& stackTrace,
                                   LogType type) { RecordLog(message, stackTrace, type); });
}

void IngameConsole::OnDisable() {
  if (!sink_.id) return;
  // The sink's lambda holds this, so it must be removed before the object goes away.
  Debug::RemoveSink(sink_.id);
  sink_.id = 0;
}

}  // namespace rb
