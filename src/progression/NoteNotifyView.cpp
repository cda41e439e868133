// A button's badge.
#include "progression/NoteNotifyView.h"

#include "core/EventDispatcher.h"
#include "player/ResourceManager.h"

namespace rb {

// Shows a button's badge, taking the first state from the badge tree and later ones from
// NotifyEvent. The node and the view each listen for themselves, so the view lights up without
// asking the node.
void NoteNotifyView::BindFields(NodeBinder& b) {
  b.Bind("badge", badge);
}

void NoteNotifyView::OnEnable() {
  // Null is also the kind of tree nodes that were given none, so searching for it could return an
  // unrelated node.
  if (notifyType != NotifyType::Null)
    if (ResourceManager* resources = ResourceManager::instance())
      noteData = resources->NoteNotify().Find(notifyType);
  SetStatus(noteData && noteData->HasNotify());
  EventDispatcher::Instance().AddListener<EventKey::NotifyEvent>(this,
                                                                 &NoteNotifyView::ListenerNotify);
  ButtonBase* b = button.get() ? button.get() : GetComponent<ButtonBase>();
  if (b) b->AddListener(this, &NoteNotifyView::DisNotify);
}

void NoteNotifyView::OnDisable() {
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::NotifyEvent>(
        this, &NoteNotifyView::ListenerNotify);
}

void NoteNotifyView::ListenerNotify(EventKey::NotifyEvent event) {
  if (event.notifyType == notifyType) SetStatus(true);
}

void NoteNotifyView::DisNotify() {
  // The node is cleared along with the picture; otherwise the next OnEnable would read it as lit
  // and bring the badge back.
  if (noteData) noteData->SetNotife(false);
  SetStatus(false);
}

void NoteNotifyView::SetStatus(bool value) {
  status = value;
  if (GameObject* b = badge.get()) b->SetActive(value);
}

}  // namespace rb
