/*
 * Switches sound effects on a button press and shows the group that matches the new state; without
 * a sound manager it starts as off.
 */
#include "audio/OnOffSound.h"

#include "audio/SoundManager.h"

namespace rb {

void OnOffSound::Awake() {
  if (RippleButton* b = changeStateButton.get())
    b->AddListener(UiAction(this, &OnOffSound::OnChangeState), true);
  SoundManager* sound = SoundManager::Instance();
  ShowGroups(sound && sound->SoundEffectEnable());
}

void OnOffSound::OnChangeState() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  const bool on = !sound->SoundEffectEnable();
  // Switching on at volume 0 would stay silent, so the volume goes to 1 first.
  if (on && sound->SoundEffectVolume() <= 0) sound->SetSoundEffectVolume(1);
  sound->SetSoundEffectEnable(on);
  ShowGroups(on);
}

void OnOffSound::ShowGroups(bool on) {
  if (GameObject* g = soundOnGroup.get()) g->SetActive(on);
  if (GameObject* g = soundOffGroup.get()) g->SetActive(!on);
}

}  // namespace rb
