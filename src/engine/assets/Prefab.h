// An object template read from JSON: a tree of objects with their pose and component settings,
// copied into the scene on Instantiate. The JSON format is described in docs/prefabs.md.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace dg {

class GameObject;
class Transform;

class Prefab {
 public:
  // How deep objects may nest in a template (the root is level 1). Deeper documents are
  // refused: reading and building them would exhaust the stack.
  static constexpr int kMaxDepth = 64;

  struct Node {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool hasPose = false;
    Vector3 position{};
    Vector3 euler{};
    Vector3 scale{1, 1, 1};
    // Configured components, copied into every instance.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Node> children;
  };

  // Builds a template from parsed JSON. Components are created through the ComponentRegistry
  // and configured once with ReadProperties; an unknown type or bad settings drop that
  // component with a logged error naming `source`. Null (error logged) when the document
  // itself is not a template, or nests objects deeper than kMaxDepth.
  static std::unique_ptr<Prefab> FromJson(const nlohmann::json& doc, std::string_view source);

  // Creates a copy in the current scene, under `parent` (local pose from the template) or as
  // a root. The root is named after the template with "(Clone)"; creation hooks run once the
  // whole tree exists, and only if the template root is active.
  GameObject* Instantiate(Transform* parent = nullptr) const;

  const std::string& name() const { return root_.name; }
  const std::string& source() const { return source_; }
  const Node& root() const { return root_; }

 private:
  Node root_;
  std::string source_;
};

}  // namespace dg
