// The key-list way of running tutorials: done keys kept as a list of texts under
// "TutorialDoneKeys" ({"Items":[...]}), a tutorial shown only once the key it needs is done and
// not when a key that suppresses it is. No screen of the game starts tutorials through it; the
// features test their flags in TutorialSystemData instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "tutorial/TutorialInfor.h"

namespace rb {

class TutorialUI;

class TutorialController : public SingletonComponent<TutorialController> {
  REBOUND_COMPONENT(TutorialController)

 public:
  static constexpr const char* _doneKey = "TutorialDoneKeys";

  // The controller, made (named "TutorialController", kept across scene loads) when none exists.
  static TutorialController* Instance();

  std::vector<std::string> _lsDoneKey;
  bool _isShowingTutorial = false;
  bool InTutorialLvl = false;
  Handle<TutorialUI> _ui;  // the overlay; TutorialUI::Instance() when unset

  bool IsShowingTutorial() const { return _isShowingTutorial; }

  // Shows the tutorial of `key` when the key it needs is done; the caller tests CheckHasKey(key)
  // itself. `endTutorialExtend` runs after the done keys were updated.
  virtual void ShowTutorial(TutorialKey key, std::function<void()> endTutorialExtend = {},
                            std::function<void()> actionWhenStart = {});
  // True for the empty text, or when the done list holds `key`.
  bool CheckHasKey(const std::string& key) const;
  bool CheckHasKey(TutorialKey key) const { return CheckHasKey(TutorialKeyName(key)); }
  void LoadKey();
  void SaveKey();
  // Where the controller's reports go; writes nothing.
  virtual void Log(const std::string& /*message*/) {}

 protected:
  bool KeepAlive() const override { return true; }
  void OnAwake() override { LoadKey(); }

 private:
  TutorialUI* Overlay() const;
};

}  // namespace rb
