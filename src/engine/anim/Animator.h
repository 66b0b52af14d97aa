// Plays an animation controller on its object: one current state advanced by frame time,
// events raised as its normalised time passes them, transitions taken on their conditions.
// Runs in the Update phase after the scene's components; an inactive or disabled animator
// does not advance and raises nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace dg {

class Animator : public Component {
  DG_COMPONENT(Animator)
 public:
  Animator() = default;
  Animator(const Animator& o);
  ~Animator() override;

  // Starts the controller from its default state with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters. An unknown name or a parameter of another type logs a warning and does nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  // Back to the default state at time 0, with every parameter at its default.
  void Rebind();

  // Overall playback speed (1 by default; 0 holds the animation).
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
  // Plays on unscaled time, so it runs while the game is paused by the time scale.
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  bool unscaledTime() const { return unscaled_; }

  std::string_view currentStateName() const;
  bool IsInState(std::string_view name) const { return currentStateName() == name; }
  // Time in the current state in clip lengths: 2.25 is a quarter into the third loop.
  float normalizedTime() const { return tau_; }

  // Advances by `dt` seconds (already in the animator's time mode): events, then transitions.
  void Tick(float dt);

  // "controller": an inline description (see AnimatorController::FromJson) or an asset path to
  // one; "speed"; "unscaledTime". A broken controller logs an error and leaves none.
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Param(std::string_view name, AnimParamType type, const char* what) const;
  void Enter(int state);
  bool TryTransitions();
  bool ConditionsHold(const AnimTransition& t) const;
  void RaiseEvent(int value);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  int state_ = -1;
  float tau_ = 0;
  bool fresh_ = true;  // just entered: events at time 0 are still due
  uint32_t entries_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
  class AnimatorSystem* system_ = nullptr;  // set while registered
  friend class AnimatorSystem;
};

}  // namespace dg
