// The button most screens use: a title, a background and an icon, a badge, a click sound and a
// disabled look (a tint, a mask over it, or grey materials).
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"

namespace rb {

enum class DisableType { NONE = 0, COLOR = 1, MASK = 2, MATERIAL = 3 };

class ButtonExplorer : public ButtonBase {
  REBOUND_COMPONENT(ButtonExplorer)

 public:
  Handle<Text> titleText;
  Handle<Text> titleTextUI;  // rich text
  Handle<Image> mainBg;      // the node's own image when the layout names none
  Handle<Image> mainIcon;
  Handle<GameObject> notifyIcon;
  bool soundClickEnable = true;
  AudioClip clickSoundEffect;
  DisableType disableType = DisableType::NONE;
  Handle<GameObject> disableMask;
  Color disableColor{0.55f, 0.55f, 0.55f, 1};
  Material disableMat{"grayscale"};
  Material enableMat;

  void SetState(bool enable) override;
  void InvokeOnClick() override;

  void SetTitle(const std::string& text);
  void SetBackgroundSprite(const std::string& sprite);
  void SetIconSprite(const std::string& sprite);
  void SetColor(Color color);
  void SetMaterial(bool enable);
  void SetIconStatus(bool status);
  // The badge, with its caption when it has a text.
  void SetNoti(bool show, const std::string& notiTitle = "");

  void BindFields(NodeBinder& b) override;

 protected:
  void Awake() override;
};

}  // namespace rb
