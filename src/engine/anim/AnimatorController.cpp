// Reading animation controllers from their JSON description.
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace dg {

// Turns a JSON description into a controller: parameters first, then states, then the default
// state and the transitions, because later parts refer to earlier ones by name. FindParam and
// FindState turn those names into indices here, so playback can index the vectors directly. Errors
// thrown on the way, by the helpers or by the JSON library, end in FromJson's single catch, so a
// caller gets a complete controller or null.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// The first match wins, here and in FindState, so a later entry with the same name cannot be
// reached by name.
int AnimatorController::FindParam(std::string_view name) const {
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {

struct BadController : std::runtime_error {
  using std::runtime_error::runtime_error;
};

AnimParamType ParamType(const std::string& s) {
  if (s == "Float") return AnimParamType::Float;
  if (s == "Int") return AnimParamType::Int;
  if (s == "Bool") return AnimParamType::Bool;
  if (s == "Trigger") return AnimParamType::Trigger;
  throw BadController("unknown parameter type \"" + s + "\"");
}

AnimCondition::Mode ConditionMode(const std::string& s) {
  using M = AnimCondition::Mode;
  if (s == "If") return M::If;
  if (s == "IfNot") return M::IfNot;
  if (s == "Greater") return M::Greater;
  if (s == "Less") return M::Less;
  if (s == "Equals") return M::Equals;
  if (s == "NotEqual") return M::NotEqual;
  throw BadController("unknown condition mode \"" + s + "\"");
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, std::string* error) {
  auto c = std::make_shared<AnimatorController>();
  try {
    for (const auto& p : j.value("parameters", nlohmann::json::array())) {
      AnimParam param;
      param.name = p.at("name").get<std::string>();
      param.type = ParamType(p.value("type", std::string("Float")));
      // Parameters are kept as floats, so a default of true becomes 1 and false becomes 0.
      if (auto it = p.find("default"); it != p.end())
        param.defaultValue = it->is_boolean() ? (it->get<bool>() ? 1.0f : 0.0f) : it->get<float>();
      c->params.push_back(std::move(param));
    }
    auto param = [&](const std::string& name) {
      int i = c->FindParam(name);
      if (i < 0) throw BadController("unknown parameter \"" + name + "\"");
      return i;
    };
    for (const auto& s : j.at("states")) {
      AnimState st;
      st.name = s.at("name").get<std::string>();
      st.length = s.value("length", 1.0f);
      // Animator::Tick divides by the length. The negated test also refuses NaN.
      if (!(st.length > 0)) throw BadController("state \"" + st.name + "\" needs a positive length");
      st.loop = s.value("loop", true);
      st.speed = s.value("speed", 1.0f);
      if (auto it = s.find("speedParameter"); it != s.end()) {
        st.speedParam = param(it->get<std::string>());
        // Tick multiplies the playback rate by this value, so only a Float is accepted.
        if (c->params[static_cast<size_t>(st.speedParam)].type != AnimParamType::Float)
          throw BadController("speed parameter of \"" + st.name + "\" must be a Float");
      }
      for (const auto& e : s.value("events", nlohmann::json::array()))
        st.events.push_back({e.value("time", 0.0f), e.value("value", 0)});
      // Tick raises events in vector order. The stable sort keeps events with equal times in the
      // order they were written.
      std::stable_sort(st.events.begin(), st.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
      c->states.push_back(std::move(st));
    }
    if (c->states.empty()) throw BadController("a controller needs at least one state");
    auto state = [&](const std::string& name) {
      int i = c->FindState(name);
      if (i < 0) throw BadController("unknown state \"" + name + "\"");
      return i;
    };
    // Without the key the first state is the default; the check above guarantees that index 0
    // exists.
    c->defaultState = j.contains("defaultState") ? state(j.at("defaultState").get<std::string>()) : 0;
    for (const auto& t : j.value("transitions", nlohmann::json::array())) {
      AnimTransition tr;
      std::string from = t.value("from", std::string("Any"));
      // "Any" is reserved: a state with that name could not be given as a source. A missing "from"
      // means the same.
      tr.from = from == "Any" ? -1 : state(from);
      tr.to = state(t.at("to").get<std::string>());
      // The key's presence sets the flag, so an exit time of 0 still counts as one.
      if (auto it = t.find("exitTime"); it != t.end()) {
        tr.hasExitTime = true;
        tr.exitTime = it->get<float>();
      }
      for (const auto& cond : t.value("conditions", nlohmann::json::array())) {
        AnimCondition ac;
        ac.param = param(cond.at("param").get<std::string>());
        // If and IfNot ignore the threshold; the other modes compare with it, so Greater with
        // value 2 holds at 3 but not at 2.
        ac.mode = ConditionMode(cond.value("mode", std::string("If")));
        if (auto it = cond.find("value"); it != cond.end())
          ac.threshold = it->is_boolean() ? (it->get<bool>() ? 1.0f : 0.0f) : it->get<float>();
        tr.conditions.push_back(ac);
      }
      // The order is kept because TryTransitions takes the first one that passes.
      c->transitions.push_back(std::move(tr));
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  return c;
}

}  // namespace dg
