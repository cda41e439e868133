// The one-line notice ("No ads available at this time"): it rises 50 units and fades out over
// one second of real time, so it runs while play is paused; a new notice replaces the old one
// at once. Every notice is also reported (GameReport) for scripts and tests.
#pragma once

#include <string>

#include "core/SingletonBind.h"
#include "platform/Math.h"
#include "platform/ui/Text.h"
#include "ui/NodeBinder.h"

namespace rb {

enum class NoticeType { Error = 0, Info = 1 };

class NotificationText : public SingletonBindAlive<NotificationText>, public IBindsNodes {
  REBOUND_COMPONENT(NotificationText)

 public:
  static constexpr float kRiseDelay = 0.2f, kRiseTime = 0.8f, kRise = 50;
  static constexpr float kFadeDelay = 0.8f, kFadeTime = 0.2f;

  Handle<Text> text;
  Color errorColor{0.75f, 0.1f, 0.1f, 1};
  Color infoColor{0.1f, 0.45f, 0.2f, 1};
  bool textOutline = false;  // the text has an outline: set on creation
  float textPosYOrigin = 0;  // captured on creation

  void Show(const std::string& title, NoticeType type = NoticeType::Info);
  void Hide();
  bool IsVisible() const;

  void BindFields(NodeBinder& b) override { b.Bind("text", text); }

 protected:
  void OnAwake() override;
};

}  // namespace rb
