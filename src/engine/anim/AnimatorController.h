// An animation controller described as data: parameters, states (clip length, loop, speed,
// events at normalised times) and transitions on conditions or at exit times. Built once and
// shared by every animator that uses it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dg {

enum class AnimParamType { Float, Int, Bool, Trigger };

struct AnimParam {
  std::string name;
  AnimParamType type = AnimParamType::Float;
  float defaultValue = 0;  // bools and triggers: 0 or 1; ints: whole numbers
};

struct AnimEventSpec {
  float time = 0;  // normalised: 0 at the clip start, 1 at its end
  int value = 0;
};

struct AnimState {
  std::string name;
  float length = 1;  // clip seconds
  bool loop = true;
  float speed = 1;
  int speedParam = -1;                // float parameter that multiplies the speed, or -1
  std::vector<AnimEventSpec> events;  // sorted by time
};

struct AnimCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  int param = -1;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimTransition {
  int from = -1;  // -1: from any state
  int to = 0;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time in the current state
};

class AnimatorController {
 public:
  std::vector<AnimParam> params;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  int defaultState = 0;

  int FindState(std::string_view name) const;
  int FindParam(std::string_view name) const;

  // Reads a controller:
  //   {"parameters": [{"name": "shoot", "type": "Trigger"}, {"name": "ShootSpeed", "type": "Float", "default": 1}],
  //    "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "speedParameter": "ShootSpeed",
  //                "events": [{"time": 0, "value": 0}]}],
  //    "defaultState": "Idle",
  //    "transitions": [{"from": "Idle" | "Any", "to": "Shoot", "exitTime": 1,
  //                     "conditions": [{"param": "shoot", "mode": "If" | "IfNot" | "Greater" | "Less" |
  //                                     "Equals" | "NotEqual", "value": 0}]}]}
  // Null, with `error` set, when the description is malformed or names something unknown.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j, std::string* error = nullptr);
};

}  // namespace dg
