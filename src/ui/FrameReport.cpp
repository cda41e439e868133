/*
 * Reports which screens appear and where their buttons lie, and finds a button by name for
 * scripted clicks. Both uses gather buttons with CollectButtons and place them with ReferenceRect,
 * so they agree on what is clickable and give positions in the fixed reference resolution,
 * whatever the real screen size. Lines go out only while GameReport is on, whereas FindButton does
 * not depend on it. Scripted clicks reach FindButton once InstallScriptClicks has registered it.
 */
#include "ui/FrameReport.h"

#include <cmath>

#include "core/GameReport.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/input/InputScript.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonBase.h"
#include "ui/Frame.h"
#include "ui/HoldButton.h"
#include "ui/RippleButton.h"

namespace rb {
namespace {

Json FrameLine(const Frame& frame, bool shown) {
  Json event = Json::object();
  event["event"] = "frame";
  event["name"] = frame.TypeName();
  event["shown"] = shown;
  if (shown) {
    Json buttons = Json::array();
    for (auto& [name, object] : frame.ClickableButtons()) {
      Json b = Json::object();
      b["name"] = name;
      // A button without a usable rect is still listed, by name alone, so a reader must not count
      // on "rect".
      if (auto rect = FrameReport::ReferenceRect(*object))
        b["rect"] = {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
      buttons.push_back(b);
    }
    event["buttons"] = buttons;
  }
  return event;
}

bool IsClickable(const GameObject& g) {
  if (!g.activeInHierarchy()) return false;
  // The first kind found decides alone: an object with a disabled ButtonBase is not clickable,
  // even if it also has a working RippleButton.
  if (auto* b = g.GetComponent<ButtonBase>()) return b->IsActiveAndEnabled() && b->interactable;
  if (auto* r = g.GetComponent<RippleButton>()) return r->IsActiveAndEnabled() && r->interactable;
  if (auto* h = g.GetComponent<HoldButton>()) return h->IsActiveAndEnabled() && h->interactable;
  return false;
}

void CollectButtons(const GameObject& g, std::vector<const GameObject*>& out) {
  // An inactive object ends the walk for its whole subtree. Otherwise parents come before their
  // children, and children are searched even when the parent is no button.
  if (!g.activeInHierarchy()) return;
  if (IsClickable(g)) out.push_back(&g);
  for (auto& c : g.children()) CollectButtons(*c, out);
}

// An object counts as under itself, so a hit on the button's own image passes as well as one on
// its caption.
bool IsUnder(const GameObject* g, const GameObject* ancestor) {
  for (; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

float Round1(float v) {
  return std::round(v * 10) / 10;
}

}  // namespace

std::vector<std::pair<std::string, GameObject*>> Frame::ClickableButtons() const {
  std::vector<const GameObject*> found;
  if (gameObject()) CollectButtons(*gameObject(), found);
  std::vector<std::pair<std::string, GameObject*>> out;
  for (const GameObject* g : found) out.emplace_back(g->name, const_cast<GameObject*>(g));
  return out;
}

void FrameReport::Shown(const Frame& frame) {
  if (GameReport::IsOn()) GameReport::Emit(FrameLine(frame, true));
}

void FrameReport::Hidden(const Frame& frame) {
  if (GameReport::IsOn()) GameReport::Emit(FrameLine(frame, false));
}

void FrameReport::PlainScreen(const std::string& name, bool shown) {
  if (!GameReport::IsOn()) return;
  Json event = Json::object();
  event["event"] = "frame";
  event["name"] = name;
  event["shown"] = shown;
  // The empty list gives the line the same form as that of a shown frame.
  if (shown) event["buttons"] = Json::array();
  GameReport::Emit(event);
}

std::optional<std::array<float, 4>> FrameReport::ReferenceRect(const GameObject& object) {
  if (!object.GetComponent<RectTransform>()) return std::nullopt;
  const RectFrame f = RectTransform::FrameOf(&object);
  if (!f.valid || Screen::width() <= 0 || Screen::height() <= 0) return std::nullopt;
  const Rect r = RectTransform::Bounds(RectTransform::Corners(f.rect, f.toScreen));
  const float sx = float(Screen::kReferenceWidth) / Screen::width();
  const float sy = float(Screen::kReferenceHeight) / Screen::height();
  // The y axis is turned over: r.y counts from the bottom, the result from the top. On a screen
  // 1000 high with a reference height of 2000, a rect at y 100 and 50 high gives (1000 - 100 - 50)
  // * 2 = 1700.
  return std::array<float, 4>{Round1(r.x * sx), Round1((Screen::height() - r.y - r.height) * sy),
                              Round1(r.width * sx), Round1(r.height * sy)};
}

// Several active buttons may share a name, and the first whose centre is not covered wins. If
// something else covers each of them, such as a popup, there is no result, just as a real pointer
// could not reach them there.
std::optional<Vector2> FrameReport::FindButton(const std::string& name) {
  std::vector<const GameObject*> candidates;
  for (auto& root : World::Roots()) CollectButtons(*root, candidates);
  std::erase_if(candidates, [&](const GameObject* g) { return g->name != name; });
  if (candidates.empty()) return std::nullopt;
  const EventSystem* events = EventSystem::current();
  for (const GameObject* g : candidates) {
    auto rect = ReferenceRect(*g);
    if (!rect) continue;
    const Vector2 centre{(*rect)[0] + (*rect)[2] / 2, (*rect)[1] + (*rect)[3] / 2};
    // Without an event system nothing can be tested for cover, so the first candidate that has a
    // rect is taken.
    if (!events) return centre;
    // The topmost thing under the centre must be the button itself (or a part of it).
    auto hits = events->RaycastAll(InputScript::ReferenceToScreen(centre));
    if (!hits.empty() && IsUnder(hits.front().gameObject.get(), g)) return centre;
  }
  return std::nullopt;
}

void FrameReport::InstallScriptClicks() {
  InputScript::SetClickResolver(FindButton);
}

}  // namespace rb
