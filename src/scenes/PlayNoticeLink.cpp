/*
 * Claims the play layer's notice slot on waking if it is empty; messages without a notice
 * singleton are dropped.
 */
#include "scenes/PlayNoticeLink.h"

#include "ui/NotificationText.h"

namespace rb {

void PlayNoticeLink::Awake() {
  if (!PlayLinks::notice) PlayLinks::notice.Fill(this, this);
}

void PlayNoticeLink::ShowNotice(const std::string& message) {
  if (NotificationText* line = NotificationText::Instance()) line->Show(message, NoticeType::Info);
}

}  // namespace rb
