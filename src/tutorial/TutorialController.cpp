/*
 * Runs tutorials gated by a list of done keys. ShowTutorial looks the record up on the overlay,
 * tests the suppressing key and then the needed one, and hands the record to TutorialUI with an
 * end action that marks the tutorial done. The list lives in _lsDoneKey, is loaded on awake and is
 * written back whole by SaveKey.
 */
#include "tutorial/TutorialController.h"

#include "core/Format.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "tutorial/TutorialUI.h"

namespace rb {

TutorialController* TutorialController::Instance() {
  if (TutorialController* c = FindRegisteredOrInScene()) return c;
  GameObject::Create("TutorialController")->AddComponent<TutorialController>();
  return instance.get();
}

TutorialUI* TutorialController::Overlay() const {
  if (TutorialUI* ui = _ui.get()) return ui;
  return TutorialUI::Instance();
}

void TutorialController::LoadKey() {
  // Cleared first, so absent or unusable saved text leaves an empty list instead of stale keys.
  _lsDoneKey.clear();
  const std::string text = Services::Store().GetString(_doneKey, "");
  if (text.empty()) return;
  const auto parsed = ParseJson(text, _doneKey);
  if (!parsed || !parsed->is_object()) return;
  const auto items = parsed->find("Items");
  if (items == parsed->end() || !items->is_array()) return;
  for (const Json& item : *items)
    if (item.is_string()) _lsDoneKey.push_back(item.get<std::string>());
}

void TutorialController::SaveKey() {
  Json doc = Json::object();
  doc["Items"] = Json::array();
  for (const std::string& key : _lsDoneKey) doc["Items"].push_back(key);
  Services::Store().SetString(_doneKey, DumpJson(doc));
  Services::Store().Flush();
}

bool TutorialController::CheckHasKey(const std::string& key) const {
  if (key.empty()) return true;
  for (const std::string& done : _lsDoneKey)
    if (done == key) return true;
  return false;
}

void TutorialController::ShowTutorial(TutorialKey key, std::function<void()> endTutorialExtend,
                                      std::function<void()> actionWhenStart) {
  const std::string name = TutorialKeyName(key);
  TutorialUI* ui = Overlay();
  TutorialInfor* infor = ui ? ui->FindTutorialInfor(name) : nullptr;
  if (!infor) {
    Log(Format("[Tutorial Register] Not have key: {0}", name));
    return;
  }
  if (!infor->NotShowWhenHasKey.empty() && CheckHasKey(infor->NotShowWhenHasKey)) {
    // A suppressed tutorial counts as done, so others that need its key can still be shown.
    // Neither callback runs here.
    _lsDoneKey.push_back(name);
    SaveKey();
    Log(Format("[Tutorial Controller] Cant show {0} because {1}", name, infor->NotShowWhenHasKey));
    return;
  }
  if (!CheckHasKey(infor->NeedToDoneKey)) {
    Log("[Tutorial Controller] Need to done " + infor->NeedToDoneKey + " first!");
    return;
  }
  if (actionWhenStart) actionWhenStart();
  _isShowingTutorial = true;
  // Saving before the first step means a player who quits midway has already done this tutorial.
  if (infor->SaveWhenStart) {
    _lsDoneKey.push_back(name);
    SaveKey();
  }
  // The end action may run long after this call, so it holds a handle and copies. If the
  // controller is gone, only endTutorialExtend runs.
  Handle<TutorialController> self = this;
  const bool saveAtEnd = infor->SaveEndStage;
  auto end = [self, name, saveAtEnd, endTutorialExtend] {
    if (TutorialController* c = self.get()) {
      c->_lsDoneKey.push_back(name);
      c->_isShowingTutorial = false;
      // Without SaveEndStage the key stays in memory and reaches the store only with a later
      // SaveKey.
      if (saveAtEnd) c->SaveKey();
    }
    if (endTutorialExtend) endTutorialExtend();
  };
  if (infor->DescriptInfor.empty()) {
    end();
    return;
  }
  ui->ShowTutorial(infor, end);
}

}  // namespace rb
