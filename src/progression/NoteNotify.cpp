// The badge tree: lighting, clearing and its saved form.
#include "progression/NoteNotify.h"

#include "core/EventDispatcher.h"
#include "core/JsonFields.h"

namespace rb {

// Keeps the badge tree, from its content to its saved lights. LoadAsset builds the nodes and has
// to come first, because a save only carries lights by position and adds no nodes. LoadFromJson
// then runs Init down the tree, which sets the lights, links the parents and subscribes each node
// to NotifyEvent. Children are owned by their parent's list, and the parent pointer is a plain
// link back. The destructor unsubscribes only a node that went through Init, and only while the
// dispatcher exists.
NoteNotify::~NoteNotify() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::NotifyEvent>(this,
                                                                      &NoteNotify::ListenerNotify);
}

void NoteNotify::Init(const NoteNotifySave& noteSave, NoteNotify* parent) {
  noteParent = parent;
  hasNotify = noteSave.HasNotify;
  EventDispatcher::Instance().AddListener<EventKey::NotifyEvent>(this, &NoteNotify::ListenerNotify);
  listening_ = true;
  // Since position is the only key, reordering children in the content gives old lights to other
  // nodes. With one saved child and two in the tree, the second starts from a default save.
  for (size_t i = 0; i < lstNoteChild.size(); ++i) {
    if (!lstNoteChild[i]) continue;
    if (i < noteSave.lstNoteSaveChild.size())
      lstNoteChild[i]->Init(noteSave.lstNoteSaveChild[i], this);
    else
      lstNoteChild[i]->Init(NoteNotifySave{}, this);
  }
}

void NoteNotify::ListenerNotify(EventKey::NotifyEvent event) {
  // Lights this node alone; the walk up to the ancestors belongs to SetNotife.
  if (event.notifyType == notifyType) hasNotify = true;
}

void NoteNotify::SetNotife(bool value) {
  hasNotify = value;
  // Clearing stops here because another child may still be lit under the same ancestors.
  if (!value) return;
  for (NoteNotify* node = noteParent; node; node = node->noteParent) node->hasNotify = true;
}

NoteNotifySave NoteNotify::GetNoteSave() const {
  NoteNotifySave save;
  save.HasNotify = hasNotify;
  // An empty slot still writes an entry, which keeps the later children at the positions Init
  // reads.
  for (const auto& child : lstNoteChild)
    save.lstNoteSaveChild.push_back(child ? child->GetNoteSave() : NoteNotifySave{});
  return save;
}

std::string NoteNotify::SaveToJson() const {
  return DumpJson(ToJson(GetNoteSave()));
}

bool NoteNotify::LoadFromJson(const std::string& json) {
  if (!json.empty()) {
    NoteNotifySave save;
    auto parsed = ParseJson(json, "noteNotify");
    if (parsed && FromJson(*parsed, save, "noteNotify")) {
      Init(save, nullptr);
      return true;
    }
  }
  // Init is needed here too: without it the nodes would have no parents and hear no events. A
  // partly read save is dropped.
  Init(GetNoteSave(), nullptr);
  return false;
}

namespace {

struct NoteNotifyContent {
  bool hasNotify = false;
  rb::NotifyType notifyType = rb::NotifyType::Null;
  std::vector<NoteNotifyContent> lstNoteChild;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("hasNotify", self.hasNotify);
    v("notifyType", self.notifyType);
    v("lstNoteChild", self.lstNoteChild);
  }
};

void Fill(NoteNotify& node, const NoteNotifyContent& content) {
  node.hasNotify = content.hasNotify;
  node.notifyType = content.notifyType;
  // Replaces the old children, so node pointers obtained from Find before a reload must not be
  // used after it.
  node.lstNoteChild.clear();
  for (const auto& child : content.lstNoteChild) {
    auto made = std::make_shared<NoteNotify>();
    Fill(*made, child);
    node.lstNoteChild.push_back(std::move(made));
  }
}

}  // namespace

void NoteNotify::LoadAsset(const Json& json, const std::string& source) {
  NoteNotifyContent content;
  // Read into a separate structure first, so a document that fails to parse leaves the tree
  // untouched.
  if (FromJson(json, content, source)) Fill(*this, content);
}

NoteNotify* NoteNotify::Find(rb::NotifyType kind) {
  // Tests the node before its children and goes depth first, so a parent wins over a descendant of
  // the same kind.
  if (notifyType == kind) return this;
  for (const auto& child : lstNoteChild)
    if (NoteNotify* found = child ? child->Find(kind) : nullptr) return found;
  return nullptr;
}

}  // namespace rb
