/*
 * Keeps drawing and hit testing of the console in step: Layout turns the console's state into a
 * list of rectangles, and both Draw and Press walk that same list, so a control is pressed exactly
 * where it is shown. Rectangles stay in top-left coordinates until ToScreen flips them for the
 * renderer. The scroll offset is shared state: Scroll raises or lowers it, Press clears it for
 * some controls, and Draw clamps it against the number of entries that pass the filters.
 */
#include "sdl/ConsoleView.h"

#include <algorithm>

#include "core/IngameConsole.h"
#include "platform/Screen.h"
#include "sdl/FrameRenderer.h"

namespace rb::sdl {
namespace {

// Half-open on both axes: a point on the right or bottom edge is outside, so two rectangles that
// touch never both claim it.
bool Inside(const Rect& r, Vector2 p) {
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// Top-left rectangles of the GUI to the bottom-left screen rectangles of the renderer.
Rect ToScreen(const Rect& r) {
  // The new y is the rectangle's lower edge measured from the bottom: with a screen height of
  // 1000, y 10 and height 50 become y 940.
  return {r.x, Screen::height() - r.y - r.height, r.width, r.height};
}

// The error switch also governs any log type other than Warning and Log.
bool Shown(const IngameConsole& c, LogType type) {
  switch (type) {
    case LogType::Warning:
      return c.showWarning;
    case LogType::Log:
      return c.showNormal;
    default:
      return c.showError;
  }
}

// One drawn line of the list. It points into the console's own logs, so it must not outlive a
// change to them; Draw builds the entries and uses them within one call.
struct Entry {
  const IngameConsole::Log* log;
  int repeats;
};

// Filters first, then merges equal neighbours. With collapse on, messages A, A, B, A give A twice,
// B, A. A hidden log between two equal ones does not split their run, and a merged entry keeps the
// time of its first log.
std::vector<Entry> Entries(const IngameConsole& c) {
  std::vector<Entry> out;
  for (const auto& log : c.logs) {
    if (!Shown(c, log.type)) continue;
    if (c.collapse && !out.empty() && out.back().log->message == log.message &&
        out.back().log->type == log.type) {
      ++out.back().repeats;
      continue;
    }
    out.push_back({&log, 1});
  }
  return out;
}

}  // namespace

// The order matters to Press, which acts on the first control that contains the point.
std::vector<ConsoleView::Control> ConsoleView::Layout(const IngameConsole& c) {
  std::vector<Control> out;
  if (!c.show) return out;
  const Rect w = c.windowRect;
  // While small, the whole window is a single button.
  if (!c.screenFulling) {
    out.push_back({Control::Console, w, "CONSOLE"});
    return out;
  }
  // Four toggles share the width with five gaps: a window 1000 wide gives (1000 - 50) / 4 = 237.5
  // each. The three buttons below have four gaps, so 320 each.
  const float pad = 10, rowH = c.guiFontSize * 2.2f;
  const float toggleW = (w.width - 5 * pad) / 4;
  const std::string labels[4] = {" COLLAPSE", " NORMAL (" + std::to_string(c.normalLogCount) + ")",
                                 " ERROR (" + std::to_string(c.errorLogCount) + ")",
                                 " WARNING (" + std::to_string(c.warningLogCount) + ")"};
  const Control::Kind kinds[4] = {Control::Collapse, Control::Normal, Control::Error,
                                  Control::Warning};
  for (int i = 0; i < 4; ++i)
    out.push_back(
        {kinds[i], {w.x + pad + i * (toggleW + pad), w.y + pad, toggleW, rowH}, labels[i]});
  const float buttonW = (w.width - 4 * pad) / 3;
  const float buttonsY = w.y + w.height - pad - rowH;
  const Control::Kind buttons[3] = {Control::Minimize, Control::Hide, Control::Clear};
  const char* names[3] = {"MINIMIZE", "HIDE", "CLEAR"};
  for (int i = 0; i < 3; ++i)
    out.push_back(
        {buttons[i], {w.x + pad + i * (buttonW + pad), buttonsY, buttonW, rowH}, names[i]});
  // The list takes what is left between the two rows, one gap away from each.
  const float listY = w.y + 2 * pad + rowH;
  out.push_back({Control::List, {w.x + pad, listY, w.width - 2 * pad, buttonsY - pad - listY}, ""});
  return out;
}

void ConsoleView::Draw(FrameRenderer& r, const OutputMap& map, const IngameConsole& c) {
  if (!c.show) return;
  const float font = static_cast<float>(std::max(8, c.guiFontSize));
  r.FillRect(map, ToScreen(c.windowRect), Color{0, 0, 0, c.screenFulling ? 0.88f : 0.8f}, true);
  for (const Control& ctl : Layout(c)) {
    const Rect s = ToScreen(ctl.rect);
    switch (ctl.kind) {
      case Control::List: {
        // Newest line at the bottom; the wheel moves the view up.
        if (lastScrollY_ != c.scrollPosition.y) {  // a new line arrived: back to the newest
          offset_ = 0;
          lastScrollY_ = c.scrollPosition.y;
        }
        const float lineH = font * 1.35f;
        std::vector<Entry> entries = Entries(c);
        // At least one line, even when the list is lower than a line of text, so the range below
        // is not empty while there are entries.
        const int fit = std::max(1, static_cast<int>(ctl.rect.height / lineH));
        const int maxOffset = std::max(0, static_cast<int>(entries.size()) - fit);
        offset_ = std::clamp(offset_, 0.f, static_cast<float>(maxOffset));
        const int last = static_cast<int>(entries.size()) - static_cast<int>(offset_);
        const int first = std::max(0, last - fit);
        for (int i = first; i < last; ++i) {
          const auto& e = entries[i];
          std::string text = e.log->time + ": " + e.log->message;
          if (e.repeats > 1) text += "  (x" + std::to_string(e.repeats) + ")";
          auto color = IngameConsole::logTypeColors.find(e.log->type);
          Rect line{ctl.rect.x, ctl.rect.y + (i - first) * lineH, ctl.rect.width, lineH};
          r.DrawText(map, ToScreen(line), text, font,
                     color != IngameConsole::logTypeColors.end() ? color->second : Color::white(),
                     TextAnchor::MiddleLeft);
        }
        break;
      }
      case Control::Collapse:
      case Control::Normal:
      case Control::Error:
      case Control::Warning: {
        bool on = ctl.kind == Control::Collapse ? c.collapse
                  : ctl.kind == Control::Normal ? c.showNormal
                  : ctl.kind == Control::Error  ? c.showError
                                                : c.showWarning;
        r.FillRect(map, s, Color{0.2f, 0.2f, 0.24f, 1}, true);
        const float box = font;
        Rect tick{s.x + font * 0.5f, s.y + (s.height - box) / 2, box, box};
        r.FillRect(map, tick, on ? Color{0.3f, 0.8f, 0.4f, 1} : Color{0.45f, 0.45f, 0.5f, 1}, true);
        Rect label{tick.x + box, s.y, s.width - box * 2, s.height};
        r.DrawText(map, label, ctl.label, font, Color::white(), TextAnchor::MiddleLeft);
        break;
      }
      default:
        r.FillRect(map, s, Color{0.25f, 0.25f, 0.3f, 1}, true);
        r.DrawText(map, s, ctl.label, font, Color::white(), TextAnchor::MiddleCenter, true);
        break;
    }
  }
}

bool ConsoleView::Press(IngameConsole& c, Vector2 p) {
  // Outside the window the press is left to the game; inside it is consumed even when it lands in
  // a gap between controls.
  if (!c.show || !Inside(c.windowRect, p)) return false;
  // The loop ends at the first hit, because the action may change the very state this list was
  // built from.
  for (const Control& ctl : Layout(c)) {
    if (!Inside(ctl.rect, p)) continue;
    switch (ctl.kind) {
      case Control::Console:
        c.ShowFullScreen();
        c.screenFulling = true;
        offset_ = 0;
        break;
      case Control::Collapse:
        c.collapse = !c.collapse;
        break;
      case Control::Normal:
        c.showNormal = !c.showNormal;
        break;
      case Control::Error:
        c.showError = !c.showError;
        break;
      case Control::Warning:
        c.showWarning = !c.showWarning;
        break;
      case Control::Minimize:
        c.ShowMinimize();
        c.screenFulling = false;
        break;
      case Control::Hide:
        c.Hide();
        break;
      case Control::Clear:
        c.ClearLog();
        offset_ = 0;
        break;
      case Control::List:
        break;
    }
    break;
  }
  return true;
}

void ConsoleView::Scroll(IngameConsole& c, float lines) {
  // Only the lower bound is applied here; the upper one depends on how many lines fit, which Draw
  // works out.
  if (c.show && c.screenFulling) offset_ = std::max(0.f, offset_ + lines);
}

}  // namespace rb::sdl
