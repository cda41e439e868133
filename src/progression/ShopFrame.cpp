/*
 * Lays the configured packs out in three sections, reusing the pack views from one layout to the
 * next. OnShow adapts the screen to being a tab or a popup, starts listening for inventory changes
 * and calls GenderShop. That hands each placed view a callback which runs GenderShop again after a
 * purchase, so an owned golden aim disappears and the sections stay in step. Functions given to
 * AddOnClose wait until the next OnHide.
 */
#include "progression/ShopFrame.h"

#include "core/EventDispatcher.h"
#include "player/ConstantItemID.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "ui/HomeHUD.h"

namespace rb {
namespace {

// Shows `pack` in the next view of a section, making the view from the template when needed.
template <class V>
void Place(const PackItem& pack, V* templ, std::vector<Handle<ShopPackView>>& views, size_t& used,
           const std::function<void()>& rebuild) {
  // `used` is the caller's count of views filled in this layout. A view left from an earlier
  // layout is taken first and a copy of the template is made only when none remains: with 2 views
  // and `used` at 2, a third is created beside the template. The copy starts from a hidden
  // template, hence the SetActive below.
  if (!templ) return;
  if (used >= views.size()) {
    GameObject* made = GameObject::Instantiate(templ->gameObject(), templ->gameObject()->parent());
    views.push_back(made->GetComponent<V>());
  }
  ShopPackView* view = views[used++].get();
  if (!view) return;
  view->gameObject()->SetActive(true);
  view->Init(pack, rebuild);
  view->Show();
}

// Surplus views are hidden, not destroyed, so that a later, longer layout can take them again.
// With 5 views and 3 used, indexes 3 and 4 go dark.
void HideFrom(std::vector<Handle<ShopPackView>>& views, size_t used) {
  for (size_t i = used; i < views.size(); ++i)
    if (ShopPackView* v = views[i].get()) v->gameObject()->SetActive(false);
}

}  // namespace

void ShopFrame::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("sectionMedium", sectionMedium)
      .Bind("sectionLarge", sectionLarge)
      .Bind("sectionLine", sectionLine)
      .Bind("templateMedium", templateMedium)
      .Bind("templateLarge", templateLarge)
      .Bind("templateLine", templateLine)
      .Bind("currencyInfo", currencyInfo)
      .Optional("txtGem", txtGem)
      .Optional("popupBackground", popupBackground)
      .Bind("btnClose", btnClose);
}

void ShopFrame::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = btnClose.get()) b->AddListener(this, &ShopFrame::Close, true);
  // The templates are only sources for copies and must not appear as packs themselves.
  for (Component* t : std::initializer_list<Component*>{templateMedium.get(), templateLarge.get(),
                                                        templateLine.get()})
    if (t) t->gameObject()->SetActive(false);
}

void ShopFrame::GenderShop() {
  ShopData* data = shopData ? shopData : GameResource::Instance()->Shop();
  ResourceManager* resources = ResourceManager::instance();
  if (!data || !resources) return;
  const bool hasGoldenAim = resources->Inventory().GetItem(ConstantItemID::GoldenAim).Amount() > 0;
  if (GameObject* s = sectionMedium.get()) s->SetActive(true);
  // The callback outlives this call, as the views keep it and a purchase may end later. It
  // therefore holds a handle, which yields null once the frame is gone, instead of a bare `this`.
  Handle<ShopFrame> self = this;
  const std::function<void()> rebuild = [self] {
    if (ShopFrame* f = self.get()) f->GenderShop();
  };
  size_t medium = 0, large = 0, line = 0;
  for (const PackItem& pack : data->lstPack) {
    // The golden aim pack is picked by id before the claims are counted, so it goes to the medium
    // section whatever it holds, and it is skipped once the player owns the item. Of the others, a
    // pack with one claim becomes a line and a pack with several becomes a large view.
    const bool golden = pack.packItemID == PackItemID::Golden_Anim;
    if (golden && hasGoldenAim) continue;
    if (golden)
      Place(pack, templateMedium.get(), viewsMedium, medium, rebuild);
    else if (pack.NumberItemClaim() == 1)
      Place(pack, templateLine.get(), viewsLine, line, rebuild);
    else
      Place(pack, templateLarge.get(), viewsLarge, large, rebuild);
  }
  HideFrom(viewsMedium, medium);
  HideFrom(viewsLarge, large);
  HideFrom(viewsLine, line);
  // A section without packs is hidden whole, so no empty heading or gap stays behind.
  if (GameObject* s = sectionMedium.get()) s->SetActive(medium > 0);
  if (GameObject* s = sectionLarge.get()) s->SetActive(large > 0);
  if (GameObject* s = sectionLine.get()) s->SetActive(line > 0);
}

// Pooled views that the current layout does not use are inactive and so are left out, as are views
// whose section or screen is hidden.
std::vector<ShopPackView*> ShopFrame::ShownViews() const {
  std::vector<ShopPackView*> out;
  for (auto* list : {&viewsMedium, &viewsLarge, &viewsLine})
    for (auto& h : *list)
      if (ShopPackView* v = h.get(); v && v->gameObject()->activeInHierarchy()) out.push_back(v);
  return out;
}

void ShopFrame::ShowGems() {
  ResourceManager* resources = ResourceManager::instance();
  if (Text* t = txtGem.get(); t && resources)
    t->text = std::to_string(resources->Inventory().GetItem(ConstantItemID::GemId).Amount());
}

void ShopFrame::OnInventoryChanged(EventKey::InventoryChanged changed) {
  if (changed.id == ConstantItemID::GemId) ShowGems();
}

void ShopFrame::OnShow(Callback onCompleted, bool instant) {
  // The same frame serves both roles, told apart by the HUD that owns it, so this is worked out
  // anew on each showing.
  const bool isTab = HomeHUD::HasInstance() && Hud() == HomeHUD::Instance();
  if (ButtonBase* close = btnClose.get()) close->gameObject()->SetActive(!isTab);
  // As a tab the home's top bar shows the coins.
  if (CurrencyInfo* coins = currencyInfo.get()) coins->gameObject()->SetActive(!isTab);
  if (GameObject* bg = popupBackground.get()) bg->SetActive(!isTab);
  // The flag keeps repeated showings from adding the listener twice. Hiding does not remove it;
  // OnDestroy does.
  if (!listening_) {
    EventDispatcher::Instance().AddListener<EventKey::InventoryChanged>(
        this, &ShopFrame::OnInventoryChanged);
    listening_ = true;
  }
  gameObject()->SetActive(true);
  GenderShop();
  ShowGems();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

void ShopFrame::AddOnClose(std::function<void()> onClose) {
  if (onClose) onClose_.push_back(std::move(onClose));
}

void ShopFrame::OnHide(Callback onCompleted, bool instant) {
  TweenFrame::OnHide(std::move(onCompleted), instant);
  // The list is emptied before the functions run, so each runs for one hide only, and a function
  // that calls AddOnClose registers for the next hide without disturbing this loop. They run right
  // after the base call returns and do not wait for its onCompleted.
  auto once = std::exchange(onClose_, {});
  for (auto& f : once) f();
}

void ShopFrame::Close() {
  // A frame that its HUD counts as active is hidden through the HUD, which keeps that HUD's record
  // right; otherwise the frame hides itself.
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this))
    h->Hide(this);
  else
    Hide();
}

Frame* ShopFrame::OnBack() {
  // As a home tab, going back means changing tabs; returning this frame ends the handling here
  // instead of passing it to the base.
  if (HomeHUD::BackToHomeTab(*this)) return this;
  return TweenFrame::OnBack();
}

void ShopFrame::OnDestroy() {
  // The dispatcher may already be gone at shutdown, so it is asked for only while it exists.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::InventoryChanged>(
        this, &ShopFrame::OnInventoryChanged);
  listening_ = false;
}

}  // namespace rb
