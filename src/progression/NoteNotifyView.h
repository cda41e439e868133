// The badge on a button: shown while its node of the badge tree is lit, lit by events of the
// node's kind while the view is enabled, and cleared when the button is pressed.
#pragma once

#include "core/EventKey.h"
#include "progression/NoteNotify.h"
#include "ui/ButtonBase.h"

namespace rb {

class NoteNotifyView : public Component, public IBindsNodes {
  REBOUND_COMPONENT(NoteNotifyView)

 public:
  Handle<GameObject> badge;
  Handle<ButtonBase> button;                 // the button on the same object when not set
  NotifyType notifyType = NotifyType::Null;  // picks noteData from the badge tree
  NoteNotify* noteData = nullptr;            // not owned: a node of ResourceManager's tree
  bool status = false;

  void DisNotify();
  void SetStatus(bool value);

  void BindFields(NodeBinder& b) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenerNotify(EventKey::NotifyEvent event);
};

}  // namespace rb
