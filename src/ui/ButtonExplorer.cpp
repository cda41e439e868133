/*
 * Adds looks and a click sound to the base button. SetState changes the interactable switch and
 * the disabled look together, and InvokeOnClick extends the base's click. The setters write to the
 * parts that are bound and pass over the others, so a layout may leave parts out. An unset mainBg
 * falls back to the Image on the button's own object, looked up in Awake or at the first tint or
 * material change, whichever comes first.
 */
#include "ui/ButtonExplorer.h"

#include "ui/UiLinks.h"

namespace rb {

void ButtonExplorer::BindFields(NodeBinder& b) {
  b.Optional("titleText", titleText)
      .Optional("titleTextUI", titleTextUI)
      .Optional("mainBg", mainBg)
      .Optional("mainIcon", mainIcon)
      .Optional("notifyIcon", notifyIcon)
      .Optional("disableMask", disableMask);
}

void ButtonExplorer::Awake() {
  if (mainBg.IsUnset()) mainBg = GetComponent<Image>();
}

void ButtonExplorer::SetState(bool enable) {
  interactable = enable;
  switch (disableType) {
    case DisableType::COLOR:
      // Enabling paints plain white, so a tint given earlier through SetColor does not outlast a
      // SetState call with this type.
      SetColor(enable ? Color::white() : disableColor);
      break;
    case DisableType::MASK:
      if (GameObject* mask = disableMask.get()) mask->SetActive(!enable);
      break;
    case DisableType::MATERIAL:
      SetMaterial(enable);
      break;
    case DisableType::NONE:
      break;
  }
}

void ButtonExplorer::InvokeOnClick() {
  // ButtonBase::Click has already turned away disabled and used-up invoke-once buttons, so those
  // make no sound. The bound actions run before the sound.
  ButtonBase::InvokeOnClick();
  if (!soundClickEnable) return;
  // The sound manager sits above this layer; until it is there a click is silent.
  if (IClickSound* sound = UiLinks::clickSound.get()) sound->PlayClick(clickSoundEffect.name());
}

void ButtonExplorer::SetTitle(const std::string& text) {
  if (Text* t = titleText.get()) t->text = text;
  if (Text* t = titleTextUI.get()) t->text = text;
}

void ButtonExplorer::SetBackgroundSprite(const std::string& sprite) {
  if (Image* i = mainBg.get()) i->sprite = sprite;
}

void ButtonExplorer::SetIconSprite(const std::string& sprite) {
  if (Image* i = mainIcon.get()) i->sprite = sprite;
}

void ButtonExplorer::SetColor(Color color) {
  // The look may be set before the button first wakes: its own image is its background then.
  if (mainBg.IsUnset()) mainBg = GetComponent<Image>();
  if (Image* i = mainBg.get()) i->color = color;
  if (Image* i = mainIcon.get()) i->color = color;
}

void ButtonExplorer::SetMaterial(bool enable) {
  if (mainBg.IsUnset()) mainBg = GetComponent<Image>();
  if (Image* i = mainBg.get()) i->material = enable ? enableMat : disableMat;
  if (Image* i = mainIcon.get()) i->material = enable ? enableMat : disableMat;
}

void ButtonExplorer::SetIconStatus(bool status) {
  if (Image* i = mainIcon.get()) i->gameObject()->SetActive(status);
}

void ButtonExplorer::SetNoti(bool show, const std::string& notiTitle) {
  GameObject* badge = notifyIcon.get();
  if (!badge) return;
  badge->SetActive(show);
  // The caption is written on hiding too: SetNoti(false) with the default title empties it instead
  // of keeping the old text.
  if (Text* caption = badge->GetComponentInChildren<Text>(true)) caption->text = notiTitle;
}

}  // namespace rb
