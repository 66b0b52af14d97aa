// Scene objects made from templates by name and reused instead of destroyed. An object is
// always named after its template with "(Clone)"; it goes back to the idle list of its
// current name, and idle objects are handed out in the order they were recycled.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"

namespace dg {
class Prefab;
}

class ObjectPool : public Singleton<ObjectPool> {
 public:
  // Idle objects by name, each list in recycle order.
  std::map<std::string, std::deque<dg::Weak<dg::GameObject>>, std::less<>> poolDic;
  // Loaded templates by template name.
  std::map<std::string, const dg::Prefab*, std::less<>> GODic;
  // Emptied by Clear; nothing else uses it.
  std::map<std::string, std::vector<dg::Weak<dg::GameObject>>, std::less<>> allPoolDic;

  // Creates the pool's root object "Pool".
  void Init();
  dg::Transform* PoolTrans() const { return poolTrans.Get(); }
  dg::Transform* GetTrans() const { return poolTrans.Get(); }

  // An object of the template, reused or created, active, under `parentTrans` (the pool's
  // root when null). The template is "<path>/<templateName>" from the asset root, or
  // `templateName` alone without a path. Null, with the loader's error logged, when the
  // template is missing.
  dg::GameObject* Get(std::string_view templateName, dg::Transform* parentTrans, bool isResetPos);
  dg::GameObject* Get(std::string_view templateName, bool isResetPos);
  dg::GameObject* Get(std::string_view path, std::string_view templateName, dg::Transform* parentTrans,
                      bool isResetPos);
  dg::GameObject* Get(std::string_view path, std::string_view templateName, bool isResetPos);
  dg::GameObject* GetGO(std::optional<std::string_view> path, std::string_view templateName, dg::Transform* parentTrans,
                        bool isResetPos);

  // Deactivates `o` and keeps it for reuse under its current name; with `isResetParent` it
  // moves under the pool's root (world pose kept). Recycle an object once.
  dg::GameObject* Recycle(dg::GameObject* o, bool isResetParent);

  // Forgets idle objects and templates; idle objects stay where they are, unused.
  void Clear();

 private:
  friend class Singleton<ObjectPool>;
  ObjectPool() = default;
  // The earliest recycled live object under `cloneName`, or null.
  dg::GameObject* TakeIdle(std::string_view cloneName);

  dg::Weak<dg::Transform> poolTrans;
};
