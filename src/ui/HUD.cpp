/*
 * Each layer tracks its working copies in loadedFrames and the open ones in activeFrames, bottom
 * first. Show and Hide only start a frame's own show or hide; the listeners attached by
 * InitializeFrame then push or remove the stack entry in OnFrameShowed and OnFrameHidden. A frame
 * therefore has to be initialized by this HUD before it can be tracked, which Show does on demand.
 * When the top frame closes, the one below it is resumed.
 */
#include "ui/HUD.h"

#include <algorithm>

#include "core/Check.h"
#include "platform/input/Input.h"
#include "ui/ConfirmPopup.h"
#include "ui/HUDManager.h"

namespace rb {
namespace {

bool Holds(const std::vector<Handle<Frame>>& list, const Frame* frame) {
  return frame && std::any_of(list.begin(), list.end(),
                              [frame](const Handle<Frame>& h) { return h.get() == frame; });
}

void Remove(std::vector<Handle<Frame>>& list, const Frame* frame) {
  std::erase_if(list, [frame](const Handle<Frame>& h) { return h.get() == frame; });
}

}  // namespace

Frame* HUDBase::GetFrameOnTop() const {
  // A handle whose frame is gone is skipped, so the top is the last entry that still has a frame,
  // not simply the last entry.
  for (size_t i = activeFrames.size(); i-- > 0;)
    if (Frame* f = activeFrames[i].get()) return f;
  return nullptr;
}

bool HUDBase::ContainsFrame(const Frame* frame) const {
  return Holds(loadedFrames, frame);
}

bool HUDBase::ContainsActiveFrame(const Frame* frame) const {
  return Holds(activeFrames, frame);
}

ConfirmPopup* HUDBase::ShowConfirm(std::function<void()> successAction, const std::string& title,
                                   const std::string& content, const std::string& btnConfirmTitle,
                                   const std::string& btnCancelTitle, bool hideOnYes, bool hideOnNo,
                                   bool btnClose) {
  ConfirmPopup* popup = Show<ConfirmPopup>();
  if (!popup) return nullptr;
  // Show returns early for a popup already on top and does not reorder it, so the drawing order is
  // set here as well.
  popup->transform().SetAsLastSibling();
  Handle<HUDBase> self = this;
  Handle<ConfirmPopup> shown = popup;
  // This can run long after the call, so it holds handles and checks both again. The
  // ContainsActiveFrame test avoids Hide's warning when the popup is already closed.
  auto fail = [self, shown] {
    HUDBase* hud = self.get();
    ConfirmPopup* p = shown.get();
    if (hud && p && hud->ContainsActiveFrame(p)) hud->Hide(p);
  };
  return popup->Init(std::move(successAction), fail, title, content, btnConfirmTitle,
                     btnCancelTitle, hideOnYes, hideOnNo, btnClose);
}

ConfirmPopup* HUDBase::Confirm() {
  if (ConfirmPopup* open = GetActiveFrame<ConfirmPopup>()) return open;
  return GetFrame<ConfirmPopup>();
}

Frame* HUDBase::MakeCopy(Frame* frameTemplate) {
  GameObject* copy = GameObject::Instantiate(frameTemplate->gameObject(), gameObject());
  copy->name = frameTemplate->gameObject()->name;
  // The copy's frame is the component at the template's place among its object's components.
  Frame* frame = nullptr;
  // The match is by exact dynamic type; if several components qualify, the last one wins.
  for (Frame* f : copy->GetComponents<Frame>())
    if (typeid(*f) == typeid(*frameTemplate)) frame = f;
  if (!frame) return nullptr;
  // OnFrameShowed accepts only frames in loadedFrames, so a copy left out here would never join
  // the stack.
  loadedFrames.push_back(frame);
  return frame;
}

void HUDBase::InitializeFrame(Frame* frame) {
  if (!frame) return;
  frame->gameObject()->SetActive(false);
  frame->Initialize(this);
  Handle<HUDBase> self = this;
  // The listeners are keyed by this HUD, and DestroyStep removes them with the same key.
  frame->onShowed.AddListener(this, [self](Frame* f) {
    if (HUDBase* h = self.get()) h->OnFrameShowed(f);
  });
  frame->onHidden.AddListener(this, [self](Frame* f) {
    if (HUDBase* h = self.get()) h->OnFrameHidden(f);
  });
}

Frame* HUDBase::Show(Frame* frame, Callback onCompleted, bool instant, bool hideCurrent,
                     bool pauseCurrent) {
  if (!frame) return nullptr;
  // For a frame already on top, onCompleted is not called and hideCurrent and pauseCurrent have no
  // effect.
  if (IsFrameOnTop(frame)) return frame;
  if (!frame->initialized) InitializeFrame(frame);
  // Initialization happens once, so a frame that already belongs to another HUD keeps its owner
  // and is refused here.
  if (frame->Hud() != this) {
    Logs::LogWarningFormat(
        "[HUD] The trying to open a frame {0} is not within the scope of the current hud {1}.",
        frame->gameObject()->name, HudName());
    return nullptr;
  }
  if (ContainsActiveFrame(frame)) {
    Logs::LogWarningFormat("[HUD] The trying to open a frame {0} has been opened before.",
                           frame->gameObject()->name);
    // OnFrameShowed only checks the top before it pushes, so a lower entry left in place would end
    // up listed twice. With A, B, C open, showing B leaves A, C here, and the push gives A, C, B.
    // The hide or pause below then acts on C.
    Remove(activeFrames, frame);
  }
  if (Frame* top = GetFrameOnTop()) {
    if (hideCurrent) {
      Hide(top, {}, false);
    } else if (pauseCurrent) {
      Pause(top, {}, false);
    }
  }
  frame->Show(std::move(onCompleted), instant);
  return frame;
}

void HUDBase::OnFrameShowed(Frame* frame) {
  // Templates are not in loadedFrames, so they never enter the stack, even though StartStep
  // attaches the same listeners to them.
  if (!frame || IsFrameOnTop(frame) || !ContainsFrame(frame)) return;
  frame->transform().SetAsLastSibling();
  activeFrames.push_back(frame);
}

Frame* HUDBase::Hide(Frame* frame, Callback onCompleted, bool instant) {
  if (!frame) return nullptr;
  if (!ContainsActiveFrame(frame)) {
    Logs::LogWarningFormat("[HUD] The frame {0} has not been opened before.",
                           frame->gameObject()->name);
    return nullptr;
  }
  // The stack is not touched here: the entry stays in activeFrames until the frame raises
  // onHidden.
  frame->SetShowed(false);
  frame->OnHide(std::move(onCompleted), instant);
  return frame;
}

void HUDBase::OnFrameHidden(Frame* frame) {
  if (!frame || !ContainsFrame(frame)) return;
  // Read before the removal, since afterwards the frame can no longer be on top. With A, B, C
  // open, closing C resumes B, while closing B leaves C as it is.
  const bool wasTop = IsFrameOnTop(frame);
  Remove(activeFrames, frame);
  if (wasTop)
    if (Frame* now = GetFrameOnTop()) Resume(now, {}, false);
}

Frame* HUDBase::Pause(Frame* frame, Callback onCompleted, bool instant) {
  if (!frame) return nullptr;
  if (!ContainsActiveFrame(frame)) {
    Logs::LogWarningFormat("[HUD] The frame {0} has not been opened before.",
                           frame->gameObject()->name);
    return nullptr;
  }
  return frame->Pause(std::move(onCompleted), instant);
}

Frame* HUDBase::Resume(Frame* frame, Callback onCompleted, bool instant) {
  if (!frame) return nullptr;
  if (!ContainsActiveFrame(frame)) {
    Logs::LogWarningFormat("[HUD] The frame {0} has not been opened before.",
                           frame->gameObject()->name);
    return nullptr;
  }
  return frame->Resume(std::move(onCompleted), instant);
}

int HUDBase::PauseAll() {
  const int count = GetActiveFrameCount();
  const auto open = activeFrames;
  for (size_t i = open.size(); i-- > 0;)
    if (Frame* f = open[i].get()) f->Pause({}, true);
  return count;
}

int HUDBase::ResumeAll() {
  const int count = GetActiveFrameCount();
  const auto open = activeFrames;
  for (size_t i = open.size(); i-- > 0;)
    if (Frame* f = open[i].get()) f->Resume({}, true);
  return count;
}

int HUDBase::HideAll() {
  const int count = GetActiveFrameCount();
  // Hiding shrinks activeFrames through OnFrameHidden, so the loop walks a copy. Each frame is
  // checked again because an earlier hide may have closed it too.
  const auto open = activeFrames;
  for (size_t i = open.size(); i-- > 0;)
    if (Frame* f = open[i].get(); f && ContainsActiveFrame(f)) Hide(f, {}, true);
  return count;
}

void HUDBase::Back() {
  if (Frame* top = GetFrameOnTop()) top->OnBack();
}

bool HUDBase::OnUpdate() {
  // Returning true makes HUDManager::Update stop, so one key press reaches one HUD.
  if (!Input::GetKeyDown(KeyCode::Escape) || GetActiveFrameCount() == 0) return false;
  Back();
  return true;
}

void HUDBase::StartStep() {
  // Initializing the templates also deactivates them; what gets shown is a working copy.
  for (auto& h : frames) InitializeFrame(h.get());
  Frame* first = defaultFrame.get();
  if (!first) return;
  // If a frame of the default's exact type was opened before this step, no second one is opened.
  for (auto& h : activeFrames)
    if (Frame* f = h.get(); f && typeid(*f) == typeid(*first)) return;
  Frame* copy = MakeCopy(first);
  if (copy) Show(copy);
}

void HUDBase::EnableStep() {
  HUDManager::Add(this);
}

void HUDBase::DisableStep() {
  HUDManager::Remove(this);
}

void HUDBase::DestroyStep() {
  for (auto& h : loadedFrames)
    if (Frame* f = h.get()) {
      f->onShowed.RemoveListener(this);
      f->onHidden.RemoveListener(this);
    }
}

}  // namespace rb
