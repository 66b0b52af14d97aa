// The scene's drawable components as they are enabled: cameras, mesh renderers, sprites, world
// texts and particle sources, plus the scene's light. SceneRenderList reads them into plain
// records; the backend reads only those.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace dg {

class Camera;
class MeshRenderer;
class ParticleSource;
class SpriteRenderer;
class TextMesh;

class RenderWorld : public EngineService {
 public:
  explicit RenderWorld(Engine&) {}

  // The directional light shines along this direction (towards the ground by default).
  Vector3 lightDirection{0.3f, -1.0f, 0.5f};
  Color lightColor{1, 1, 1, 1};
  Color ambient{0.45f, 0.45f, 0.5f, 1};

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
  const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
  const std::vector<TextMesh*>& texts() const { return texts_; }
  const std::vector<ParticleSource*>& particles() const { return particles_; }

  void Add(Camera* c) { AddTo(cameras_, c); }
  void Remove(Camera* c) { std::erase(cameras_, c); }
  void Add(MeshRenderer* m) { AddTo(meshes_, m); }
  void Remove(MeshRenderer* m) { std::erase(meshes_, m); }
  void Add(SpriteRenderer* s) { AddTo(sprites_, s); }
  void Remove(SpriteRenderer* s) { std::erase(sprites_, s); }
  void Add(TextMesh* t) { AddTo(texts_, t); }
  void Remove(TextMesh* t) { std::erase(texts_, t); }
  void Add(ParticleSource* p) { AddTo(particles_, p); }
  void Remove(ParticleSource* p) { std::erase(particles_, p); }

 private:
  template <class T>
  static void AddTo(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<TextMesh*> texts_;
  std::vector<ParticleSource*> particles_;
};

}  // namespace dg
