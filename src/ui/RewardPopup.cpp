/*
 * Fills the reward popup and carries its close callback through to the hide. Each fill stores the
 * multiplier and data, then GenerateItems reuses or spawns entry views and PlaceItems lays out the
 * active ones. The views in Items are kept between fills, so surplus ones are hidden, not
 * destroyed. Closing runs from CloseClick, after a delay, through the HUD or the frame itself to
 * OnHide, which runs onClose.
 */
#include "ui/RewardPopup.h"

#include "core/PoolExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "player/ItemExtension.h"
#include "ui/HUD.h"

namespace rb {

void RewardPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("itemTemplate", itemTemplate)
      .Bind("container", container)
      .Bind("closeButton", closeButton)
      .Bind("title", title)
      .Optional("icon", icon);
}

void RewardPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* close = closeButton.get()) close->AddListener(this, &RewardPopup::CloseClick);
  // The template is only a source for copies; it is not in Items, so while active it would show as
  // an extra entry that PlaceItems never positions.
  if (RewardItem* t = itemTemplate.get()) t->gameObject()->SetActive(false);
}

void RewardPopup::Show(const std::vector<ItemClaim>& data, ConceptClaimType conceptClaimType,
                       std::function<void()> close, int multiplier) {
  // GenerateItems reads multi, so it has to be stored before the entries are built.
  multi = multiplier;
  if (ButtonBase* b = closeButton.get()) b->SetState(true);
  dataClaim = ItemExtension::Stack(ItemExtension::Open(data));
  GenerateItems(dataClaim);
  // This replaces a callback still waiting from an earlier fill; that one is dropped without being
  // run.
  onClose = std::move(close);
  // If no entry matches the claim type, the title and icon keep what the previous fill left there.
  for (const ConceptClaim& c : lstConceptClaim) {
    if (c.claimType != conceptClaimType) continue;
    if (Image* i = icon.get()) {
      i->sprite = c.icon;
      i->gameObject()->SetActive(!c.icon.empty());
    }
    SetTitle(c.title);
  }
  transform().SetAsLastSibling();
}

void RewardPopup::UpdateUI(const std::vector<ItemStack>& items, bool name, bool amount,
                           bool iconShown, bool description, std::function<void()> close,
                           int multiplier) {
  useName = name, useAmount = amount, useIcon = iconShown, useDescription = description;
  // Stacks are shown as given; unlike claims, they are neither opened nor merged here.
  dataStack = items;
  onClose = std::move(close);
  multi = multiplier;
  if (ButtonBase* b = closeButton.get()) b->SetState(true);
  GenerateItems(dataStack);
  SetTitle(defaultTitle);
}

void RewardPopup::UpdateClaimUI(const std::vector<ItemClaim>& items, bool name, bool amount,
                                bool iconShown, bool description, std::function<void()> close,
                                int multiplier) {
  useName = name, useAmount = amount, useIcon = iconShown, useDescription = description;
  // SetData fills dataClaim and multi, both of which GenerateItems uses below.
  SetData(items, std::move(close), multiplier);
  if (ButtonBase* b = closeButton.get()) b->SetState(true);
  GenerateItems(dataClaim);
  SetTitle(defaultTitle);
}

void RewardPopup::SetData(const std::vector<ItemClaim>& items, std::function<void()> close,
                          int multiplier) {
  dataClaim = ItemExtension::Stack(ItemExtension::Open(items));
  onClose = std::move(close);
  multi = multiplier;
}

void RewardPopup::SetTitle(const std::string& text) {
  if (Text* t = title.get()) t->text = text;
}

// Views are matched to data by index. With 4 views and 2 data items, the first two are refilled
// and the other two hidden; with 2 views and 4 items, two more are spawned. An item whose amount
// is zero or less keeps its slot in Items but stays inactive, and PlaceItems closes the gap.
template <class T>
void RewardPopup::GenerateItems(const std::vector<T>& data) {
  // Entries always show the amount and the icon, whatever flags were stored.
  if (Items.size() > data.size()) {
    for (size_t i = 0; i < Items.size(); ++i) {
      RewardItem* view = Items[i].get();
      if (!view) continue;
      const bool shown = i < data.size() && data[i].Amount() > 0;
      if (i < data.size()) view->UpdateUI(data[i], false, true, true, false, multi);
      view->gameObject()->SetActive(shown);
    }
  } else {
    for (size_t i = 0; i < data.size(); ++i) {
      if (i >= Items.size()) {
        RewardItem* made = nullptr;
        if (RewardItem* t = itemTemplate.get())
          made = PoolExtensions::Spawn(t, container.get() ? container.get() : gameObject());
        // A null entry is pushed even when there is no template, so Items keeps one slot per data
        // item and the index below stays valid.
        Items.push_back(made);
      }
      RewardItem* view = Items[i].get();
      if (!view) continue;
      view->gameObject()->SetActive(data[i].Amount() > 0);
      view->UpdateUI(data[i], false, true, true, false, multi);
    }
  }
  PlaceItems();
}

void RewardPopup::PlaceItems() {
  // Rows of up to kColumns, centred in the container, the last row centred on its own.
  std::vector<RewardItem*> shown;
  for (auto& h : Items)
    if (RewardItem* v = h.get(); v && v->gameObject()->activeSelf()) shown.push_back(v);
  const int n = static_cast<int>(shown.size());
  // Rounds up: 5 entries give (5 + 2) / 3 = 2 rows.
  const int rows = (n + kColumns - 1) / kColumns;
  for (int i = 0; i < n; ++i) {
    auto* rt = shown[i]->GetComponent<RectTransform>();
    if (!rt) continue;
    const int row = i / kColumns, col = i % kColumns;
    // With 5 entries, row 1 holds min(3, 5 - 3) = 2, so its x positions are -125 and 125, while
    // the two rows sit at y 135 and -135.
    const int inRow = std::min(kColumns, n - row * kColumns);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = {(col - (inRow - 1) / 2.f) * kCellWidth,
                            ((rows - 1) / 2.f - row) * kCellHeight};
  }
}

int RewardPopup::VisibleItemCount() const {
  int n = 0;
  for (auto& h : Items)
    if (const RewardItem* v = h.get(); v && v->gameObject()->activeSelf()) ++n;
  return n;
}

void RewardPopup::CloseClick() {
  if (ButtonBase* b = closeButton.get()) b->SetState(false);
  // The delayed call holds a handle, not a raw pointer, because the popup may be destroyed before
  // the delay ends.
  Handle<RewardPopup> self = this;
  Tweens::DelayedCall(kCloseDelay, [self] {
    RewardPopup* p = self.get();
    // The popup may also have been hidden by other means during the delay; a second hide is then
    // skipped.
    if (!p || !p->Showed()) return;
    if (HUDBase* h = p->Hud(); h && h->ContainsActiveFrame(p)) {
      h->Hide(p);
    } else {
      p->Hide();
    }
  });
}

void RewardPopup::OnHide(Callback onCompleted, bool instant) {
  TweenFrame::OnHide(std::move(onCompleted), instant);
  // onClose is emptied before it is called, so it runs at most once per fill, and a callback that
  // fills the popup again does not have its new onClose wiped. It runs as soon as the base OnHide
  // returns, independently of onCompleted.
  if (auto close = std::exchange(onClose, {})) close();
}

}  // namespace rb
