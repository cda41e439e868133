// The tutorial overlay built from its layout over a small screen of buttons, with tutorials
// made in the test: the overlay's tests drive it as a player would, by taps at screen points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/LogCapture.h"
#include "player/GameResource.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialRegister.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialUI.h"
#include "ui/ButtonBase.h"
#include "ui/UiFixture.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb::test {

class TutorialFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    GameResource::SetInstance(std::make_shared<GameResource>());
    RegisterTutorialComponents();
    tutorials = std::make_shared<TutorialRegister>();
    LayoutBuilder::Result r = LayoutBuilder::Build("TutorialUI", nullptr);
    ASSERT_NE(r.root, nullptr);
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    overlay = r.root;
    ui = overlay->GetComponent<TutorialUI>();
    ui->registerAsset = tutorials;
    system = overlay->AddComponent<TutorialSystem>();
    overlay->SetActive(true);
    screen = MakeCanvas("Screen", 100);
    Step();
  }
  void TearDown() override {
    TutorialUI::SetScripted(false);
    UiFixture::TearDown();
    GameResource::SetInstance(nullptr);
  }

  struct StepSpec {
    std::string text;
    DescriptType advance = DescriptType::TapToNext;
    TargetType target = TargetType::None;
    bool pause = false;
  };
  TutorialInfor& AddTutorial(const std::string& key, const std::vector<StepSpec>& steps) {
    TutorialInfor infor;
    infor.Key = key;
    for (const StepSpec& s : steps) {
      TutorialDescriptInfor step;
      step.Description = s.text;
      step.DescriptType = s.advance;
      step.TargetType = s.target;
      step.IsPause = s.pause;
      step.PointerPos = PointerPos::TopRight;
      infor.DescriptInfor.push_back(step);
    }
    tutorials->Infors.push_back(infor);
    return tutorials->Infors.back();
  }

  // A 200 x 100 button on the screen canvas that counts its clicks.
  ButtonBase* MakeButton(const std::string& name, Vector2 pos, int* clicks) {
    GameObject* g = MakeElement(name, screen, pos);
    ButtonBase* b = g->AddComponent<ButtonBase>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }

  // The topmost object the pointer would hit at `point`.
  GameObject* TopmostAt(Vector2 point) const {
    auto hits = EventSystem::current()->RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  bool CatcherUp() const { return ui->btnScreen->gameObject()->activeInHierarchy(); }
  void Tap(Vector2 point) {
    PressAt(point);
    ReleaseAt(point);
  }
  // A point on the screen away from every button of the tests.
  static Vector2 Elsewhere() { return {100, 100}; }

  std::shared_ptr<TutorialRegister> tutorials;
  GameObject* overlay = nullptr;
  TutorialUI* ui = nullptr;
  TutorialSystem* system = nullptr;
  GameObject* screen = nullptr;
  LogCapture logs;
};

}  // namespace rb::test
