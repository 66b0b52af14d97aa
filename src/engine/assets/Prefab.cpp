// Reading object templates from JSON and building their copies in the scene.
#include "engine/assets/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace dg {

namespace {

// Thrown for a malformed object record; carries the path of the record inside the template.
struct PrefabError {
  // Starts with the record's path and ends with the reason, such as `/Panel/Icon: "tag" must be a
  // string`, so FromJson only has to put the source in front.
  std::string what;
};

// The element types are checked before the reads, so a wrong entry is reported with its field and
// path instead of as a bare library exception. Integers pass as well as fractions.
Vector3 ReadVector(const nlohmann::json& j, const char* field, const std::string& where) {
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
    throw PrefabError{where + ": \"" + field + "\" must be an array of three numbers"};
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Fills `node` in place; a field missing from the JSON keeps the default set in Prefab::Node. A
// mistake in the object record throws and ends the whole template, while a bad entry in
// "components" is logged and dropped alone. `where` is the path of the parent, empty for the root.
void ReadNode(const nlohmann::json& j, Prefab::Node& node, const std::string& where, std::string_view source,
              int depth) {
  // Tested before anything is read, so the recursion stops here. The root comes in with depth 1:
  // level 64 is still accepted and level 65 throws.
  if (depth > Prefab::kMaxDepth)
    throw PrefabError{where + ": objects are nested deeper than " + std::to_string(Prefab::kMaxDepth) + " levels"};
  if (!j.is_object()) throw PrefabError{where + ": an object record must be a JSON object"};
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
    throw PrefabError{where + ": \"name\" must be a non-empty string"};
  node.name = name->get<std::string>();
  // With an empty `where`, a root "Panel" becomes "/Panel" and its child "Icon" "/Panel/Icon".
  // Errors above this line can only give the parent's path.
  const std::string here = where + "/" + node.name;

  if (auto t = j.find("tag"); t != j.end()) {
    if (!t->is_string()) throw PrefabError{here + ": \"tag\" must be a string"};
    node.tag = t->get<std::string>();
  }
  if (auto l = j.find("layer"); l != j.end()) {
    // A number written as 3.0 is parsed as floating point, so it fails this test and ends in the
    // error below.
    if (l->is_number_integer() && l->get<int>() >= 0 && l->get<int>() < Layers::Count) {
      node.layer = l->get<int>();
    } else if (l->is_string() && Layers::NameToLayer(l->get_ref<const std::string&>()) >= 0) {
      node.layer = Layers::NameToLayer(l->get_ref<const std::string&>());
    } else {
      throw PrefabError{here + ": \"layer\" must be a layer number 0..31 or a defined layer name"};
    }
  }
  if (auto a = j.find("active"); a != j.end()) {
    if (!a->is_boolean()) throw PrefabError{here + ": \"active\" must be true or false"};
    node.active = a->get<bool>();
  }
  if (auto t = j.find("transform"); t != j.end()) {
    if (!t->is_object()) throw PrefabError{here + ": \"transform\" must be an object"};
    // Set even for an empty "transform" object: Build then writes the default pose (position 0,
    // scale 1). Without the key, Build leaves the new object's pose alone.
    node.hasPose = true;
    if (auto p = t->find("position"); p != t->end()) node.position = ReadVector(*p, "position", here);
    if (auto e = t->find("euler"); e != t->end()) node.euler = ReadVector(*e, "euler", here);
    if (auto s = t->find("scale"); s != t->end()) node.scale = ReadVector(*s, "scale", here);
  }
  if (auto cs = j.find("components"); cs != j.end()) {
    if (!cs->is_array()) throw PrefabError{here + ": \"components\" must be an array"};
    for (const auto& c : *cs) {
      // For an entry that is not an object, `type` is only an end iterator; the next test asks
      // is_object() first and so never dereferences it.
      auto type = c.is_object() ? c.find("type") : c.end();
      if (!c.is_object() || type == c.end() || !type->is_string()) {
        Log::Error("Prefab " + std::string(source) + " " + here + ": a component needs a \"type\" string; skipped");
        continue;
      }
      const auto& typeName = type->get_ref<const std::string&>();
      auto made = ComponentRegistry::Create(typeName);
      if (!made) {
        Log::Error("Prefab " + std::string(source) + " " + here + ": unknown component type \"" + typeName +
                   "\"; skipped");
        continue;
      }
      // Caught here because the same exception in FromJson would refuse the whole template. With
      // "volume": "loud", AudioSource::ReadProperties throws, the half-configured component is
      // destroyed at `continue`, and the object keeps its other components.
      try {
        if (auto props = c.find("properties"); props != c.end()) made->ReadProperties(*props);
        if (auto en = c.find("enabled"); en != c.end()) made->SetEnabled(en->get<bool>());
      } catch (const nlohmann::json::exception& e) {
        Log::Error("Prefab " + std::string(source) + " " + here + ": bad properties for " + typeName + " (" + e.what() +
                   "); component skipped");
        continue;
      }
      node.components.push_back(std::move(made));
    }
  }
  if (auto ch = j.find("children"); ch != j.end()) {
    if (!ch->is_array()) throw PrefabError{here + ": \"children\" must be an array"};
    node.children.reserve(ch->size());
    for (const auto& c : *ch) {
      node.children.emplace_back();
      // The reference to the new child stays valid during the call, which appends only to that
      // child's own vector.
      ReadNode(c, node.children.back(), here, source, depth + 1);
    }
  }
}

// Creates the object before its children, since each child needs the parent's transform. The
// template is only read, so it can be built from repeatedly.
GameObject* Build(const Prefab::Node& n, Transform* parent, bool isRoot) {
  GameObject* go = GameObject::Create(isRoot ? n.name + "(Clone)" : n.name, parent);
  // The root stays inactive until the tree is complete, so no hook sees half an object.
  go->SetActive(isRoot ? false : n.active);
  go->SetTag(n.tag);
  go->SetLayer(n.layer);
  // Cloned because the template keeps its configured components for later instances.
  for (const auto& c : n.components) go->AddComponent(c->Clone());
  // After the components: a Transform subtype among them has taken over the pose by now.
  if (n.hasPose) {
    Transform* t = go->transform();
    t->SetLocalPosition(n.position);
    t->SetLocalEulerAngles(n.euler);
    t->SetLocalScale(n.scale);
  }
  for (const auto& child : n.children) Build(child, go->transform(), false);
  return go;
}

}  // namespace

// Both kinds of exception become a logged error and null; the partly filled template is freed with
// its unique_ptr.
std::unique_ptr<Prefab> Prefab::FromJson(const nlohmann::json& doc, std::string_view source) {
  auto prefab = std::make_unique<Prefab>();
  prefab->source_ = std::string(source);
  try {
    ReadNode(doc, prefab->root_, "", source, 1);
  } catch (const PrefabError& e) {
    Log::Error("Prefab " + std::string(source) + " is malformed at " + (e.what.empty() ? "/" : e.what));
    return nullptr;
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Prefab " + std::string(source) + " is malformed: " + e.what());
    return nullptr;
  }
  return prefab;
}

GameObject* Prefab::Instantiate(Transform* parent) const {
  GameObject* root = Build(root_, parent, true);
  // An inactive template root is returned inactive, and activating it is left to the caller.
  if (root_.active) root->SetActive(true);
  return root;
}

}  // namespace dg
