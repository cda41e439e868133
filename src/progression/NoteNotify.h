// Notification badges: a tree of nodes, each lit by events of its kind and cleared by the
// button that shows it. The lit states are saved under "noteNotify" as nested NoteNotifySave.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EventKey.h"
#include "core/SharedTypes.h"
#include "platform/Json.h"

namespace rb {

struct NoteNotifySave {
  bool HasNotify = false;
  std::vector<NoteNotifySave> lstNoteSaveChild;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("HasNotify", self.HasNotify);
    v("lstNoteSaveChild", self.lstNoteSaveChild);
  }
};

class NoteNotify {
 public:
  NoteNotify() = default;
  NoteNotify(const NoteNotify&) = delete;
  NoteNotify& operator=(const NoteNotify&) = delete;
  ~NoteNotify();

  bool hasNotify = false;  // initial value from the content
  std::vector<std::shared_ptr<NoteNotify>> lstNoteChild;
  rb::NotifyType notifyType = rb::NotifyType::Null;

  bool HasNotify() const { return hasNotify; }
  rb::NotifyType NotifyType() const { return notifyType; }
  NoteNotify* Parent() const { return noteParent; }

  // Takes the saved state (children matched by position; missing ones start unlit, extra ones
  // are ignored) and starts listening for this node's kind.
  void Init(const NoteNotifySave& noteSave, NoteNotify* parent);
  void ListenerNotify(EventKey::NotifyEvent event);
  // Lighting also lights every ancestor; clearing clears this node only.
  void SetNotife(bool value);
  NoteNotifySave GetNoteSave() const;

  std::string SaveToJson() const;
  // Initialises the tree from the document, or from its own state when `json` is empty or not
  // a badge document; false in the second case, so the caller can store the defaults.
  bool LoadFromJson(const std::string& json);

  // The "NoteNotify" asset: the tree's shape, kinds and initial lit states, nested as
  // {"hasNotify", "notifyType", "lstNoteChild": [...]}.
  void LoadAsset(const Json& json, const std::string& source);
  // The first node of `kind` in the tree (this one included), or null.
  NoteNotify* Find(rb::NotifyType kind);

 private:
  NoteNotify* noteParent = nullptr;
  bool listening_ = false;
};

}  // namespace rb
