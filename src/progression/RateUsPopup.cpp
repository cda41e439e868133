// The rating prompt.
#include "progression/RateUsPopup.h"

#include "platform/Debug.h"
#include "platform/Services.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/HUD.h"

namespace rb {

// Runs the rating prompt. A press on a star goes to its row, which stores the index, relights the
// stars and calls back into the popup, and the popup then reveals the rate button. Pressing that
// button marks the player as having rated, and the store page is opened for the top star alone.
// The row's Init has to run before presses count, because it gives each star its index and owner.
void RateUsStart::BindFields(NodeBinder& b) {
  b.Bind("backgrounds", backgrounds);
}

void RateUsStart::Init(RateUsStarts* owner) {
  owner_ = owner;
  if (!button.get()) button = GetComponent<ButtonBase>();
  if (ButtonBase* b = button.get()) b->AddListener(this, &RateUsStart::Choose, true);
}

void RateUsStart::SetLit(bool lit) {
  if (ObjectsDisplay* look = backgrounds.get()) look->SetIndexSelect(lit ? 1 : 0);
}

void RateUsStart::Choose() {
  if (RateUsStarts* owner = owner_.get()) owner->Choose(index);
}

void RateUsStarts::BindFields(NodeBinder& b) {
  static const char* const kStars[] = {"star0", "star1", "star2", "star3", "star4"};
  for (size_t i = 0; i < lstStart.size(); ++i) b.Bind(kStars[i], lstStart[i]);
}

void RateUsStarts::Init() {
  for (size_t i = 0; i < lstStart.size(); ++i)
    if (RateUsStart* star = lstStart[i].get()) {
      star->index = static_cast<int>(i);
      star->Init(this);
    }
}

void RateUsStarts::Redraw() {
  // Lighting is cumulative: a choice of 2 lights stars 0, 1 and 2, and the initial -1 leaves all
  // five unlit.
  for (auto& h : lstStart)
    if (RateUsStart* star = h.get()) star->SetLit(star->index <= curIndex);
}

void RateUsStarts::Choose(int index) {
  // Stored first, because Redraw compares each star with it.
  curIndex = index;
  Redraw();
  if (onChoose) onChoose();
}

void RateUsPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("contentDisplay", contentDisplay)
      .Bind("btnClose", btnClose)
      .Bind("rateUsStarts", rateUsStarts)
      .Bind("btnRate", btnRate)
      .Bind("btnBackground", btnBackground);
}

void RateUsPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = btnBackground.get()) b->AddListener(this, &RateUsPopup::Close, true);
  if (ButtonBase* b = btnRate.get()) b->AddListener(this, &RateUsPopup::Rate, true);
  if (RateUsStarts* stars = rateUsStarts.get()) {
    stars->Init();
    // The callback keeps a handle instead of a bare pointer and checks it at each call.
    Handle<RateUsPopup> self = this;
    stars->onChoose = [self] {
      if (RateUsPopup* popup = self.get())
        if (ButtonBase* b = popup->btnRate.get()) b->gameObject()->SetActive(true);
    };
  }
}

void RateUsPopup::OnShow(Callback onCompleted, bool instant) {
  ResourceManager* resources = ResourceManager::instance();
  // Without player data the popup counts as not yet rated and asks.
  const bool rated = resources && resources->PlayerInfo().RateUs();
  if (ObjectsDisplay* look = contentDisplay.get()) look->SetIndexSelect(rated ? 1 : 0);
  if (!rated) {
    // Hidden until a star is chosen; the row's onChoose callback turns it on again.
    if (ButtonBase* b = btnRate.get()) b->gameObject()->SetActive(false);
    if (RateUsStarts* stars = rateUsStarts.get()) stars->Redraw();
  }
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

std::string RateUsPopup::StorePage() const {
  switch (Services::Platform()) {
    case RuntimePlatform::IPhone:
      return storePageIPhone;
    case RuntimePlatform::Desktop:
      return "";
    default:
      return storePageAndroid;
  }
}

void RateUsPopup::Rate() {
  if (ResourceManager* resources = ResourceManager::instance())
    resources->PlayerInfo().SetRateUs(true);
  if (ObjectsDisplay* look = contentDisplay.get()) look->SetIndexSelect(1);
  const RateUsStarts* stars = rateUsStarts.get();
  // The rating is already recorded here, so later showings open on the thanks. With kStoreStars at
  // 3, indexes 0 to 3 stop at this line and only index 4 goes on to the store.
  if (!stars || stars->curIndex <= kStoreStars) return;
  const std::string page = StorePage();
  if (page.empty()) {
    Debug::Log("[RateUs] the desktop game has no store page; nothing is opened");
    return;
  }
  Services::GetUrlOpener().OpenURL(page);
}

void RateUsPopup::Close() {
  // The HUD does the hiding while it lists this popup among its active frames. Otherwise the popup
  // hides itself if it is showing, and a call on a closed popup does nothing.
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) {
    h->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

}  // namespace rb
