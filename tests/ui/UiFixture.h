// A small interface world for the framework's tests: a screen of the reference size, a UI input
// dispatcher, and helpers to step frames, press the pointer at an element and press back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameReport.h"
#include "core/LogCapture.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/FrameReport.h"

namespace rb::test {

class UiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  void SetUp() override {
    World::Reset();
    Screen::SetResolution(Screen::kReferenceWidth, Screen::kReferenceHeight);
    Input::Reset();
    Time::SetTimeScale(1);
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    GameReport::SetPrinter([this](const Json& e) { reports.push_back(e); });
  }
  void TearDown() override {
    GameReport::SetPrinter({});
    World::Reset();
    Input::Reset();
    Time::SetTimeScale(1);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) World::Step(kFrame);
  }
  // Steps `seconds` of real time.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A full-screen overlay canvas to put elements on.
  GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<Canvas>()->sortingOrder = order;
    g->AddComponent<RectTransform>();
    return g;
  }
  // A 200 x 100 element with an image under `parent`, centred at `pos` (canvas units from the
  // centre).
  GameObject* MakeElement(const std::string& name, GameObject* parent, Vector2 pos = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, pos, {200, 100});
    g->AddComponent<Image>();
    return g;
  }

  // The screen point at the centre of an element.
  static Vector2 CentreOf(const GameObject* g) {
    return g->GetComponent<RectTransform>()->screenRect().center();
  }
  void PressAt(Vector2 screen) {
    Input::QueuePointer(PointerEventKind::Down, screen);
    Step();
  }
  void ReleaseAt(Vector2 screen) {
    Input::QueuePointer(PointerEventKind::Up, screen);
    Step();
  }
  void Click(const GameObject* g) {
    PressAt(CentreOf(g));
    ReleaseAt(CentreOf(g));
  }
  void PressBack() {
    Input::QueueKey(KeyCode::Escape);
    Step();
  }

  std::vector<Json> Reports(const std::string& event) const {
    std::vector<Json> out;
    for (auto& r : reports)
      if (r.value("event", "") == event) out.push_back(r);
    return out;
  }

  std::vector<Json> reports;
};

}  // namespace rb::test
