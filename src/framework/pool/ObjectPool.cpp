// Handing out idle objects or new instances of their template, and recycling them.
#include "framework/pool/ObjectPool.h"

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "framework/assets/LocalAssetMgr.h"

// Run this before the first Get without a parent or Recycle with isResetParent, since both attach
// objects to this root. It is kept across scene loads so that idle objects under it survive them.
void ObjectPool::Init() {
  auto* go = dg::GameObject::Create("Pool");
  dg::GameObject::DontDestroyOnLoad(go);
  poolTrans = go->transform();
}

dg::GameObject* ObjectPool::Get(std::string_view templateName, dg::Transform* parentTrans, bool isResetPos) {
  return GetGO(std::nullopt, templateName, parentTrans, isResetPos);
}

dg::GameObject* ObjectPool::Get(std::string_view templateName, bool isResetPos) {
  return GetGO(std::nullopt, templateName, nullptr, isResetPos);
}

dg::GameObject* ObjectPool::Get(std::string_view path, std::string_view templateName, dg::Transform* parentTrans,
                                bool isResetPos) {
  return GetGO(path, templateName, parentTrans, isResetPos);
}

dg::GameObject* ObjectPool::Get(std::string_view path, std::string_view templateName, bool isResetPos) {
  return GetGO(path, templateName, nullptr, isResetPos);
}

dg::GameObject* ObjectPool::TakeIdle(std::string_view cloneName) {
  auto it = poolDic.find(cloneName);
  if (it == poolDic.end()) return nullptr;
  auto& idle = it->second;
  while (!idle.empty()) {
    dg::GameObject* go = idle.front().Get();
    idle.pop_front();
    // Destroyed while idle: skip it rather than hand out a dead object.
    if (go && !go->IsDestroyed()) return go;
  }
  return nullptr;
}

dg::GameObject* ObjectPool::GetGO(std::optional<std::string_view> path, std::string_view templateName,
                                  dg::Transform* parentTrans, bool isResetPos) {
  if (!parentTrans) parentTrans = poolTrans.Get();
  const std::string name(templateName);
  const std::string cloneName = name + "(Clone)";

  // The path is not part of the key. Two templates of the same name under different paths share
  // one idle list and one cached template, and the first one loaded is used for both.
  dg::GameObject* go = TakeIdle(cloneName);
  if (go) {
    // The world pose is kept, so a reused object stays where its last user left it unless
    // isResetPos is set.
    go->transform()->SetParent(parentTrans, true);
  } else {
    const dg::Prefab* prefab = nullptr;
    if (auto t = GODic.find(name); t != GODic.end()) {
      prefab = t->second;
    } else {
      prefab = LocalAssetMgr::Instance().LoadTemplate(path ? std::string(*path) + "/" + name : name);
      // A failed load is not cached, so the next request tries the loader again.
      if (!prefab) return nullptr;
      GODic.emplace(name, prefab);
    }
    go = prefab->Instantiate(parentTrans);
  }
  // Recycle files an object under its current name, so it must carry exactly the name that
  // TakeIdle looks up.
  go->SetName(cloneName);
  if (isResetPos) {
    // These values are relative to the parent, so the parent has to be set first. Scale is not
    // reset.
    go->transform()->SetLocalPosition(dg::Vector3{});
    go->transform()->SetLocalEulerAngles(dg::Vector3{});
  }
  go->SetActive(true);
  return go;
}

dg::GameObject* ObjectPool::Recycle(dg::GameObject* o, bool isResetParent) {
  if (!o) return nullptr;
  // An object renamed while in use lands in the list of its new name, where a Get for its template
  // does not look.
  poolDic[o->name()].emplace_back(o);
  if (isResetParent) o->transform()->SetParent(poolTrans.Get(), true);
  o->SetActive(false);
  return o;
}

void ObjectPool::Clear() {
  // The root is kept, so the pool works on without another Init; the next Get of each template
  // asks the loader again.
  allPoolDic.clear();
  poolDic.clear();
  GODic.clear();
}
