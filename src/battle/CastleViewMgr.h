// The battle scene's manager: owns the castle view, hears the battlefield's bus messages and
// answers the screens' two questions about the battlefield.
#pragma once

#include <memory>

#include "framework/bus/MsgArgs.h"
#include "framework/core/Singleton.h"

class CastleView;

class CastleViewMgr : public Singleton<CastleViewMgr> {
 public:
  std::unique_ptr<CastleView> castleView;

  void Init();
  void Clear();
  void OnUpdate();
  bool HasCanUseBasket() const;
  bool HasUnlockFullTurret() const;
  // Battle frames driven so far (diagnostics and tests).
  int updateCount() const { return updateCount_; }

  void InitMsg();
  void ClearMsg();

  ~CastleViewMgr() override;

 private:
  friend class Singleton<CastleViewMgr>;
  CastleViewMgr();

  void InitView();
  void StartBattle(const MsgArgs& objs);
  void OnAddBasketToCache(const MsgArgs& objs);
  void RefrershLevel(const MsgArgs& objs);
  void OnRelive(const MsgArgs& objs);
  void OnSettingsChange(const MsgArgs& objs);
  void OnUseProp(const MsgArgs& objs);
  void UseEliminateProp(const MsgArgs& objs);

  int updateCount_ = 0;
};
