// The princess on her path: placing, running between stops, idle icons and the level's end.
#include "dragon/HimeProxy.h"

#include <algorithm>

#include "dragon/DragonRandom.h"
#include "dragon/LevelOverGate.h"
#include "dragon/PathProxy.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tweens.h"
#include "framework/bus/Send.h"
#include "framework/core/CoDelegator.h"
#include "framework/pool/ObjectPool.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "levelmodel/config/DifficultyMode.h"
#include "progression/level/LevelMgr.h"

namespace {

// Where the confetti bursts: over her crown.
const dg::Vector3 kConfettiLift{0, 2.5f, 0};

// The idle icon: shown for 3 seconds after a wait of 3 to 5 seconds, over and over; not while
// she runs, when the run icon stands there. The waits keep their draws either way, so the
// chains' other draws do not depend on her runs.
dg::Routine WaitAni(dg::Weak<HimeProxy> alive, dg::Weak<dg::Transform> icon) {
  while (alive) {
    co_await dg::WaitForSeconds{static_cast<float>(DragonRandom::Range(3, 5))};
    if (!alive) co_return;
    if (dg::Transform* t = icon.Get(); t && !alive.Get()->IsMoving()) t->gameObject()->SetActive(true);
    co_await dg::WaitForSeconds{3.0f};
    if (!alive) co_return;
    if (dg::Transform* t = icon.Get()) t->gameObject()->SetActive(false);
  }
}

dg::Routine OpenOverLater(bool win) {
  co_await dg::WaitForSeconds{HimeProxy::kOverDelay};
  LevelOverGate::Open(win);
}

}  // namespace

void HimeProxy::Init(PathProxy* path) {
  if (!m_anim) {
    bodyTr_ = transform()->Find("rotate");
    if (dg::Transform* model = transform()->Find("rotate/princess"))
      m_anim = model->gameObject()->GetComponent<dg::Animator>();
    EmojiTr = transform()->Find("emoji");
    emoiList.clear();
    if (dg::Transform* e = EmojiTr.Get()) {
      for (dg::Transform* icon : e->children()) {
        icon->gameObject()->SetActive(false);
        emoiList.emplace_back(icon);
      }
    }
  }
  pathProxy = path;
  moveIndex = 0;
  canMove = true;
  nextStopDis = -1;
  Refresh(true);
}

void HimeProxy::Refresh(bool ResetPos) {
  if (ResetPos) {
    curDis = pathProxy ? pathProxy->GetStopDisList(moveIndex) : -1;
    Place(curDis);
    if (dg::Transform* body = bodyTr_.Get(); body && pathProxy) body->SetLocalRotation(pathProxy->curRotation);
  } else if (dg::Animator* a = m_anim.Get()) {
    a->SetInteger("State", 0);
  }
  FaceCamera();
  RestartIdle();
}

void HimeProxy::Place(float dis) {
  if (!pathProxy) return;
  const PointData& p = pathProxy->GetPointWithDis(std::max(dis, 0.0f));
  curPointData = p;
  transform()->SetPosition(p.pos + offsetPos);
}

void HimeProxy::MoveToNextStop() {
  ++moveIndex;
  nextStopDis = pathProxy ? pathProxy->GetStopDisList(moveIndex) : -1;
  canMove = false;
  dg::Animator* a = m_anim.Get();
  if (nextStopDis < 0) {
    if (a) a->SetBool("move", false);
    return;
  }
  if (a) a->SetBool("move", true);
  // While she runs the question mark replaces the idle icon.
  ShowIcon(kIdleIcon, false);
  ShowIcon(kRunIcon, true);
  moveTw_.Kill();
  const float start = curDis;
  const float end = nextStopDis;
  const float speed = 2.0f * Varnel::DifficultyMode::Instance()->PrincessMoveSpeed;
  const float duration = speed > 0 ? (start - end) / speed : 0.0f;
  dg::Weak<HimeProxy> self(this);
  moveTw_ = dg::Tweens::Value(0, 1, std::max(duration, 0.0f), [self, start, end](float v) {
    HimeProxy* h = self.Get();
    if (!h) return;
    v = std::clamp(v, 0.0f, 1.0f);
    h->curDis = start + v * (end - start);
    h->Place(h->curDis);
    if (dg::Transform* body = h->bodyTr_.Get(); body && h->pathProxy) body->SetLocalRotation(h->pathProxy->curRotation);
  });
  moveTw_.SetEase(dg::Ease::Linear).SetLink(gameObject()).OnComplete([self] {
    HimeProxy* h = self.Get();
    if (!h) return;
    h->canMove = true;
    if (dg::Animator* an = h->m_anim.Get()) an->SetBool("move", false);
    h->FaceCamera();
    h->ShowIcon(kRunIcon, false);
  });
}

void HimeProxy::FaceCamera() {
  if (dg::Transform* body = bodyTr_.Get()) body->SetEulerAngles(cameraFaceEuler);
}

void HimeProxy::End(bool win) {
  // A level ends once: a bullet that breaks the last ball after she was caught saves no one.
  if (LevelMgr::IsOver) return;
  SoundMgr::Play(win ? SoundNames::Saved : SoundNames::Caught);
  StopIdle();
  ShowIcon(win ? kVictoryIcon : kDefeatIcon, true);
  if (dg::Animator* a = m_anim.Get()) a->SetInteger("State", win ? 2 : 1);
  LevelMgr::IsOver = true;
  if (win) {
    const bool boss = LevelMgr::Instance().levelInfo && LevelMgr::Instance().levelInfo->IsBossLv();
    FaceCamera();
    cheer_.Play(bodyTr_.Get(), transform()->position() + kConfettiLift, boss);
    Send::SendMsg(SendType::LevelWon, MsgArgs::Of(boss));
  }
  // The end belongs to this level: a tear-down before the window opens stops it (Recycle).
  overCor_ = CoDelegator::StartRoutine(OpenOverLater(win), "HimeOver");
}

void HimeProxy::Defeated() { End(false); }
void HimeProxy::Successed() { End(true); }

void HimeProxy::RestartIdle() {
  StopIdle();
  dg::Transform* icon = emoiList.empty() ? nullptr : emoiList[0].Get();
  idleCor_ = CoDelegator::StartRoutine(WaitAni(dg::Weak<HimeProxy>(this), dg::Weak<dg::Transform>(icon)), "HimeIdle");
}

void HimeProxy::StopIdle() {
  if (idleCor_.valid()) CoDelegator::StopRoutine(idleCor_);
  idleCor_ = {};
  for (int i = 0; i < static_cast<int>(emoiList.size()); ++i) ShowIcon(i, false);
}

void HimeProxy::ShowIcon(int index, bool show) {
  if (index < 0 || index >= static_cast<int>(emoiList.size())) return;
  if (dg::Transform* icon = emoiList[static_cast<size_t>(index)].Get()) icon->gameObject()->SetActive(show);
}

bool HimeProxy::IsIconShown(int index) const {
  if (index < 0 || index >= static_cast<int>(emoiList.size())) return false;
  dg::Transform* icon = emoiList[static_cast<size_t>(index)].Get();
  return icon && icon->gameObject()->activeSelf();
}

void HimeProxy::Recycle() {
  StopIdle();
  if (overCor_.valid()) CoDelegator::StopRoutine(overCor_);
  overCor_ = {};
  moveTw_.Kill();
  cheer_.Stop();
  // Pooled: the next level's princess starts from her default pose, not this one's end.
  if (dg::Animator* a = m_anim.Get()) a->Rebind();
  ObjectPool::Instance().Recycle(gameObject(), true);
}
