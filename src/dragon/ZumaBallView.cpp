// A chain element: its pooled body and colour, following, retracting, and being hit.
#include "dragon/ZumaBallView.h"

#include "dragon/DragonColors.h"
#include "dragon/PathProxy.h"
#include "dragon/PropView.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaDragonView.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PointData.h"
#include "framework/settings/SettingsMgr.h"
#include "progression/level/LevelMgr.h"

// Keeps a chain element in step with the one behind it: the dragon links neighbours through
// SetZumaBall, then its frame update calls OnUpdate, which derives curDis from nextBallView and
// places the body. Distance falls towards the front, so a ball sits one spacing below its
// follower. SetBodyAndColor gives the view a passenger and a pooled body, and the first placement
// asks the level model for another passenger. Hit goes through ClearData, which reports the
// passenger and returns the body, before the dragon unlinks the view.
ZumaBallView::ZumaBallView(dg::GameObject* body) : ballGO_(body) {}

ZumaBallView::~ZumaBallView() = default;

dg::Transform* ZumaBallView::BallTR() const {
  dg::GameObject* go = ballGO_.Get();
  return go ? go->transform() : nullptr;
}

// A view that already has a body keeps it. With neither a body nor a tail it holds a passenger,
// but IsActive stays false.
void ZumaBallView::SetBodyAndColor(Varnel::PersonInfo* info, dg::Transform* tailTrans) {
  ballInfo = info;
  if (!ballGO_ && tailTrans) {
    dg::GameObject* go = ObjectPool::Instance().Get("Model/Dragon", "body", tailTrans->parent(), false);
    if (go) {
      ballGO_ = go;
      // Out of sight behind the tail until the chain brings it onto the path.
      go->transform()->SetPosition(tailTrans->position() - tailTrans->forward());
      go->transform()->SetRotation(tailTrans->rotation());
      bodyMesh_ = go->GetComponent<dg::MeshRenderer>();
      dg::Transform* sym = go->transform()->Find("symbol");
      symbol_ = sym ? sym->gameObject()->GetComponent<dg::TextMesh>() : nullptr;
      if (propType != PropType::None) {
        if (!propView) {
          dg::GameObject* badge = ObjectPool::Instance().Get("Model/Dragon", "RandomItem", go->transform(), true);
          if (badge) propView = std::make_unique<PropView>(badge);
        } else if (propView->Trans()) {
          propView->Trans()->SetParent(go->transform(), false);
          propView->Trans()->SetLocalPosition({});
        }
        if (propView) propView->SetPropType(propType);
      }
    }
  }
  // Clearing colorType first gets past RefreshColor's same-colour return; otherwise a newly
  // fetched body could keep the look of its previous use.
  colorType = ColorType::None;
  RefreshColor(ColorType::None);
}

void ZumaBallView::RefreshColor(ColorType c) {
  if (c == ColorType::None && ballInfo) c = static_cast<ColorType>(static_cast<int>(ballInfo->Color));
  if (c == colorType) return;
  colorType = c;
  if (dg::MeshRenderer* mr = bodyMesh_.Get()) {
    ZumaBallCtrl* ctrl = zumaDragon ? zumaDragon->ZumaCtrl : ZumaBallCtrl::Instance();
    if (ctrl) {
      if (const BallMesh* m = ctrl->BodyMesh(c)) {
        mr->mesh = m->mesh;
        mr->material = m->material;
      }
    }
  }
  RefreshSymbol();
}

void ZumaBallView::RefreshSymbol() {
  const bool shown = SettingsMgr::Instance().ColorBlindSymbols();
  if (dg::TextMesh* t = symbol_.Get()) t->SetText(shown ? std::string(DragonColors::Symbol(colorType)) : std::string());
}

void ZumaBallView::SetZumaBall(PathProxy* path, ZumaBallView* pre, ZumaBallView* next) {
  pathSpline = path;
  preBallView = pre;
  nextBallView = next;
}

void ZumaBallView::SetPoint(float dis, const PointData& point) {
  curDis = dis;
  SpawnNewBody();
  if (dg::GameObject* go = ballGO_.Get()) {
    dg::Transform* t = go->transform();
    t->SetPosition(point.pos);
    // The path's own curPoint comes with a ready quaternion in curRotation; any other sample is
    // turned by its euler angles.
    if (pathSpline && &point == &pathSpline->curPoint) {
      t->SetRotation(pathSpline->curRotation);
    } else {
      t->SetEulerAngles(point.euler);
    }
    // The symbol stays on the camera's side of the ball, facing it, however the path turns.
    if (dg::TextMesh* sym = symbol_.Get()) {
      static const dg::Quaternion kFacing = dg::Quaternion::Euler(55, 0, 0);
      sym->transform()->SetPosition(point.pos + dg::Vector3{0, 0.34f, -0.25f});
      sym->transform()->SetRotation(kFacing);
    }
  }
}

void ZumaBallView::SetPointOnPath(float dis) {
  if (!pathSpline) {
    curDis = dis;
    SpawnNewBody();
    return;
  }
  SetPoint(dis, pathSpline->GetPointWithDis(dis));
}

void ZumaBallView::OnUpdate(float deltaTime) {
  ZumaBallView* next = nextBallView;
  if (!next) return;
  const float spacing = zumaDragon ? zumaDragon->distanceBetweenBalls : 0.8f;
  if (!isRetracting) {
    if (next->IsMove) {
      // With the follower at 12.0 and a spacing of 0.8 this ball stands at 11.2, so the follower
      // must have been updated first in the frame.
      curDis = next->curDis - spacing;
      const float length = pathSpline ? pathSpline->totalLength : 0.0f;
      if (curDis < length) {
        SetPointOnPath(curDis);
        onPath_ = true;
        if (propView && propView->IsShown()) propView->FacePlate(propEuler);
      } else if (onPath_) {
        // Pushed back past the path's end: into the portal, where it waits hidden.
        SetPointOnPath(length);
        onPath_ = false;
      }
    } else {
      if (zumaDragon) zumaDragon->RefreshZumaList();
      isRetracting = true;
    }
    return;
  }
  if (!next->IsMove && zumaDragon) {
    zumaDragon->RefreshZumaList();
    next = nextBallView;
    if (!next) return;
  }
  // Closing a gap means backing up, so the distance grows. With the follower at 12.0 and a spacing
  // of 0.8, a ball at 10.4 needs 0.16 seconds at 5 units per second to reach 11.2. Elements in
  // front follow this one and back up with it.
  if (curDis < next->curDis - spacing) {
    curDis += kRetractSpeed * deltaTime;
    SetPointOnPath(curDis);
  } else {
    isRetracting = false;
  }
}

// Asks once per use of the view, however often it is placed; Recycle arms it again.
void ZumaBallView::SpawnNewBody() {
  if (hasCreate) return;
  hasCreate = true;
  if (auto& model = LevelMgr::Instance().levelInfoSR) model->CreateDragon();
}

void ZumaBallView::SetTurret() {
  if (ballInfo) ballInfo->IsBulletTarget = true;
}

void ZumaBallView::Hit() {
  // Only a reserved ball can be hit: a bullet whose ball was taken by a prop, and whose view
  // now carries a new passenger, must not destroy that one.
  if (!IsReserved()) return;
  if (!zumaDragon) {
    // A loose ball of the battlefield's previews: no model passenger to report.
    ClearData(true);
    ZumaBallCtrl::Instance()->RemoveLooseBall(this);
    return;
  }
  // Must precede the removal: it stores RecyclePoint while the body exists, and leaves colorType
  // for the effect that RemoveZumaBall picks.
  ClearData(false);
  zumaDragon->RemoveZumaBall(this);
}

void ZumaBallView::ClearData(bool isGameOver) {
  // The null check keeps a second call, such as Recycle after Hit, from reporting the passenger
  // twice. The request covers a ball destroyed before it was ever placed.
  if (!isGameOver && ballInfo) {
    LevelMgr::Instance().BulletAttackDragon(*ballInfo);
    SpawnNewBody();
  }
  ballInfo = nullptr;
  IsMove = false;
  if (dg::GameObject* go = ballGO_.Get()) {
    RecyclePoint = go->transform()->position();
    // The badge stays with this view, not with the pooled body.
    if (propView && propView->Trans()) propView->Trans()->SetParent(ObjectPool::Instance().PoolTrans(), true);
    ObjectPool::Instance().Recycle(go, false);
  }
  ballGO_.Reset();
  bodyMesh_.Reset();
  symbol_.Reset();
}

void ZumaBallView::Recycle(bool isGameOver) {
  isRetracting = false;
  onPath_ = false;
  if (propView) propView->Recycle();
  ClearData(isGameOver);
  colorType = ColorType::None;
  // Reset after ClearData, whose SpawnNewBody call may set the flag again.
  hasCreate = false;
}
