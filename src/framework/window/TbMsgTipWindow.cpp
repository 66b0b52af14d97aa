// Showing tips, the timed and tapped close, and the shrink that plays before the window goes.
#include "framework/window/TbMsgTipWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace {
// Runs one tip from showing to closing. The static show calls set the text on the single instance
// and open it through WindowMgr; Update then counts curTime up to closeTime, unless the tip is
// special, and starts the close. A close is two things of equal length, the shrink tween and the
// coDelay routine that ends in CloseWindow, so the panel reaches zero as the window goes. While
// coDelay runs, closing() is true.
constexpr float kCloseDelay = 0.5f;

dg::Routine CloseAfterDelay(TbMsgTipWindow* self) {
  co_await dg::WaitForSeconds{kCloseDelay};
  // Cleared before closing, so nothing reached from CloseWindow can find or stop this routine
  // through coDelay.
  self->coDelay = {};
  WindowMgr::Instance().CloseWindow<TbMsgTipWindow>();
}
}  // namespace

void TbMsgTipWindow::InitCtrl() {
  if (dg::Transform* t = transform()->Find("Root/imgBG/txtTitle")) txtTitle = t->GetComponent<dg::Text>();
  panel_ = transform()->Find("Root/imgBG");
  m_anim = panel_ ? panel_->GetComponent<dg::Animator>() : nullptr;
  if (dg::Transform* t = transform()->Find("Root/btnClose")) btnClose = t->GetComponent<dg::Button>();
  if (btnClose) {
    btnClose->RemoveAllListeners();
    btnClose->AddListener([this] { OnCloseClick(); });
  }
}

bool TbMsgTipWindow::closing() const { return dg::Engine::Current().routines().IsRunning(coDelay); }

void TbMsgTipWindow::SetTitle(const std::string& titleStr, const Args& objs) {
  Util::SetTextFormat(txtTitle, titleStr, objs);
}

void TbMsgTipWindow::ShowTip(bool needBtn, const std::string& titleStr, const Args& objs) {
  TbMsgTipWindow* tip = Instance();
  if (!tip) return;
  tip->curTime = 0;
  tip->isSpecial = false;
  // A new notice gets its full time: a close already under way is called off.
  if (tip->hasOpen && tip->closing()) {
    // OpenWindow returns early for a window that is open, so OnOpen will not run; the stop and the
    // rewind have to happen here.
    tip->StopCloseRoutine();
    tip->RewindAnim();
  }
  if (tip->btnClose) tip->btnClose->gameObject()->SetActive(needBtn);
  tip->SetTitle(titleStr, objs);
  WindowMgr::Instance().OpenWindow<TbMsgTipWindow>(needBtn);
}

void TbMsgTipWindow::ShowSpecialTip(const std::string& titleStr, const Args& objs) {
  TbMsgTipWindow* tip = Instance();
  if (!tip) return;
  // Holds off the countdown in Update, so that only HideSpecialTip starts the close.
  tip->isSpecial = true;
  if (tip->hasOpen && tip->closing()) {
    tip->StopCloseRoutine();
    tip->RewindAnim();
  }
  if (tip->btnClose) tip->btnClose->gameObject()->SetActive(false);
  tip->SetTitle(titleStr, objs);
  WindowMgr::Instance().OpenWindow<TbMsgTipWindow>(false);
}

void TbMsgTipWindow::HideSpecialTip() {
  TbMsgTipWindow* tip = Instance();
  if (!tip || !tip->hasOpen) return;
  tip->TriggerClose();
  // Stopping first means a second call restarts the wait together with the shrink, with one
  // routine pending.
  tip->StopCloseRoutine();
  tip->StartCloseRoutine();
}

void TbMsgTipWindow::ShowNoAdTip() { ShowTip(false, "No Ad Ready!"); }

void TbMsgTipWindow::OnCloseClick() {
  // Goes through the timed path: the next Update sees the time used up and starts the close. A tap
  // during a close is ignored.
  if (!closing()) curTime = closeTime;
}

void TbMsgTipWindow::OnPreOpen() { curTime = 0; }

void TbMsgTipWindow::OnOpen() {
  // The last close left the panel at scale 0, so it must be restored before it can be seen again.
  RewindAnim();
  StopCloseRoutine();
}

void TbMsgTipWindow::Update() {
  // Without the closing() test the count would go on through the 0.5 s and could trigger a second
  // close.
  if (!hasOpen || closing() || isSpecial) return;
  curTime += dg::Time::deltaTime();
  if (curTime >= closeTime) {
    curTime = 0;
    TriggerClose();
    StartCloseRoutine();
  }
}

void TbMsgTipWindow::TriggerClose() {
  if (m_anim) m_anim->SetTrigger("Close");
  if (!panel_) return;
  // The animator's states carry no curves; the shrink itself is a tween.
  animTw_.Kill();
  animTw_ = dg::Tweens::Scale(panel_, 0.0f, kCloseDelay).SetEase(dg::Ease::InBack);
}

void TbMsgTipWindow::RewindAnim() {
  if (m_anim) m_anim->Rebind();
  animTw_.Kill();
  if (panel_) panel_->SetLocalScale(dg::Vector3::one());
}

void TbMsgTipWindow::StartCloseRoutine() { coDelay = StartCoroutine(CloseAfterDelay(this), "coDelay"); }

void TbMsgTipWindow::StopCloseRoutine() {
  if (coDelay.valid()) StopCoroutine(coDelay);
  coDelay = {};
}
