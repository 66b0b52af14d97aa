// Animator playback: time, events, transitions and parameters.
#include "engine/anim/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimEventProxy.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace dg {

namespace {
// Plays a controller's states. SetController and Rebind load the parameter defaults and enter the
// default state; after that Tick advances the normalised time, raises events and takes at most one
// transition. Parameters of all four types are kept as floats in values_, index for index with the
// controller's params. The setters only write there, so a change shows at the next Tick.
const char* ParamTypeName(AnimParamType t) {
  switch (t) {
    case AnimParamType::Float: return "Float";
    case AnimParamType::Int: return "Int";
    case AnimParamType::Bool: return "Bool";
    case AnimParamType::Trigger: return "Trigger";
  }
  return "?";
}
}  // namespace

// The copy shares the immutable controller but starts from its default state and default
// parameters. system_ stays null, so the copy registers itself when it is enabled.
Animator::Animator(const Animator& o) : Component(o), speed_(o.speed_), unscaled_(o.unscaled_) {
  SetController(o.controller_);
}

// The system holds raw pointers, so an animator that is still registered must leave the list
// before it dies.
Animator::~Animator() {
  if (system_) system_->Remove(this);
}

void Animator::OnEnable() {
  // A second entry in the system's list would tick this animator twice per frame.
  if (system_) return;
  AnimatorSystem::Current().Add(this);
}

void Animator::OnDisable() {
  if (system_) system_->Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Rebind() {
  values_.clear();
  state_ = -1;
  // Without a controller, state_ stays -1 and values_ empty, and Tick returns at once. entries_
  // does not change on this path, which is why Tick also tests controller_ after a callback.
  if (!controller_) return;
  for (const auto& p : controller_->params) values_.push_back(p.defaultValue);
  Enter(controller_->defaultState);
}

// entries_ grows even when the same state is entered again, so Tick can notice a restart that
// state_ alone would not show.
void Animator::Enter(int state) {
  state_ = state;
  tau_ = 0;
  fresh_ = true;
  ++entries_;
}

int Animator::Param(std::string_view name, AnimParamType type, const char* what) const {
  int i = controller_ ? controller_->FindParam(name) : -1;
  // The type must match exactly: SetInteger on a Float parameter is refused. Without a controller
  // every name counts as unknown.
  if (i < 0 || controller_->params[static_cast<size_t>(i)].type != type) {
    Log::Warning(std::string("Animator.") + what + ": no " + ParamTypeName(type) + " parameter \"" + std::string(name) +
                 "\" on " + (gameObject() ? gameObject()->name() : std::string("?")));
    return -1;
  }
  return i;
}

void Animator::SetTrigger(std::string_view name) {
  // The trigger stays at 1 until a transition that tests it is taken, or until ResetTrigger or
  // Rebind, so it can wait several ticks for an exit time.
  if (int i = Param(name, AnimParamType::Trigger, "SetTrigger"); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimParamType::Trigger, "ResetTrigger"); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimParamType::Bool, "SetBool"); i >= 0)
    values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
// Stored as a float, which is exact for whole numbers up to 16777216 in size.
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, AnimParamType::Int, "SetInteger"); i >= 0)
    values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(name, AnimParamType::Float, "SetFloat"); i >= 0) values_[static_cast<size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, AnimParamType::Bool, "GetBool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
int Animator::GetInteger(std::string_view name) const {
  int i = Param(name, AnimParamType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Param(name, AnimParamType::Float, "GetFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

std::string_view Animator::currentStateName() const {
  if (!controller_ || state_ < 0) return {};
  return controller_->states[static_cast<size_t>(state_)].name;
}

bool Animator::ConditionsHold(const AnimTransition& t) const {
  using M = AnimCondition::Mode;
  // All conditions must hold. An empty list holds too, which lets a transition run on its exit
  // time alone.
  for (const auto& c : t.conditions) {
    float v = values_[static_cast<size_t>(c.param)];
    bool ok = false;
    switch (c.mode) {
      case M::If: ok = v != 0; break;
      case M::IfNot: ok = v == 0; break;
      case M::Greater: ok = v > c.threshold; break;
      case M::Less: ok = v < c.threshold; break;
      case M::Equals: ok = v == c.threshold; break;
      case M::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TryTransitions() {
  // List order is priority: the first transition that passes is taken and the rest are not looked
  // at.
  for (const auto& t : controller_->transitions) {
    if (t.from != -1 && t.from != state_) continue;
    if (t.from == -1 && t.to == state_) continue;  // an any-state transition does not re-enter its target
    // tau_ does not wrap in a looping state, so an exit time of 0.75 is still met at 1.3, in the
    // second loop.
    if (t.hasExitTime && tau_ < t.exitTime) continue;
    // With neither a condition nor an exit time it would fire on the first tick, so it is never
    // taken.
    if (t.conditions.empty() && !t.hasExitTime) continue;
    if (!ConditionsHold(t)) continue;
    // The triggers it used are spent.
    for (const auto& c : t.conditions)
      if (controller_->params[static_cast<size_t>(c.param)].type == AnimParamType::Trigger)
        values_[static_cast<size_t>(c.param)] = 0;
    Enter(t.to);
    return true;
  }
  return false;
}

void Animator::RaiseEvent(int value) {
  GameObject* go = gameObject();
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < go->components().size(); ++i)
    if (auto* proxy = dynamic_cast<AnimEventProxy*>(go->components()[i].get()); proxy && proxy->isActiveAndEnabled())
      proxy->AnimEvent(value);
}

void Animator::Tick(float dt) {
  if (!controller_ || state_ < 0 || !isActiveAndEnabled()) return;
  const AnimState& st = controller_->states[static_cast<size_t>(state_)];
  float rate = speed_ * st.speed * (st.speedParam >= 0 ? values_[static_cast<size_t>(st.speedParam)] : 1.0f);
  // On the first tick after entry prev lies just below 0, so an event at time 0 passes the t >
  // prev test.
  float prev = fresh_ ? -1e-6f : tau_;
  fresh_ = false;
  // Seconds become clip lengths: dt 0.1 at rate 2 on a 0.5 second clip adds 0.4. A rate of zero or
  // less holds the time.
  float next = tau_ + (rate > 0 ? dt * rate / st.length : 0.0f);
  // A clip that does not loop stops at 1. An event at 1 is raised once, because later ticks have
  // next equal to prev.
  if (!st.loop) next = std::fmin(next, 1.0f);
  tau_ = next;

  // Events whose time, in any loop, lies in (prev, next]; a callback may switch the state,
  // rebind or deactivate, and then the rest of this tick is dropped.
  uint32_t entries = entries_;
  if (!st.events.empty() && next > prev) {
    // For prev 0.9 and next 2.1 the loops are 0 to 2, and an event at 0.25 is raised once, at
    // 1.25. The fmax keeps the slightly negative prev of a fresh state from giving loop -1.
    int firstLoop = st.loop ? static_cast<int>(std::floor(std::fmax(prev, 0.0f))) : 0;
    int lastLoop = st.loop ? static_cast<int>(std::floor(next)) : 0;
    for (int k = firstLoop; k <= lastLoop; ++k)
      for (const auto& e : st.events) {
        float t = static_cast<float>(k) + e.time;
        if (t <= prev || t > next) continue;
        RaiseEvent(e.value);
        // st and e point into the controller, which a callback may have replaced and released, so
        // this must return before either is used again.
        if (entries_ != entries || !isActiveAndEnabled() || !controller_) return;
      }
  }
  // Events up to next are raised before the state can change. The new state starts at 0; time past
  // the exit point is not carried over.
  TryTransitions();
}

void Animator::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("speed"); it != j.end()) SetSpeed(it->get<float>());
  if (auto it = j.find("unscaledTime"); it != j.end()) unscaled_ = it->get<bool>();
  auto it = j.find("controller");
  if (it == j.end()) return;
  nlohmann::json description;
  std::string source = "inline controller";
  if (it->is_string()) {
    source = it->get<std::string>();
    auto text = AssetDb::LoadText(source);
    if (!text) {
      Log::Error("Animator: controller asset not found: " + source);
      return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    description = nlohmann::json::parse(*text, nullptr, false);
    if (description.is_discarded()) {
      Log::Error("Animator: controller asset is not valid JSON: " + source);
      return;
    }
  } else {
    description = *it;
  }
  std::string error;
  auto controller = AnimatorController::FromJson(description, &error);
  // Like the failures above, this returns before SetController and leaves controller_ as it was;
  // the speed and time mode read earlier still apply.
  if (!controller) {
    Log::Error("Animator: broken controller (" + source + "): " + error);
    return;
  }
  SetController(std::move(controller));
}

}  // namespace dg
