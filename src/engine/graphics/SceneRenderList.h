// What the scene's cameras see this frame, as plain records the backend draws without
// touching a component: per camera its matrices and clear, then its records in draw order
// (opaque meshes, transparent meshes back to front, then sprites and world texts), plus the
// particles and the light. Rebuilt by Build once per drawn frame; no allocation once warm.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/MeshTable.h"
#include "engine/graphics/ParticleSource.h"
#include "engine/graphics/TextureTable.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dg {

class Camera;
class RenderWorld;

enum class DrawKind : uint8_t { Mesh, Sprite, Text };

struct DrawRecord {
  DrawKind kind = DrawKind::Mesh;
  Matrix4x4 world;      // the object's position, rotation and lossy scale
  MeshHandle mesh = 0;  // Mesh
  Color color = Color::white();
  bool unlit = false;  // Mesh: ignores the light
  bool transparent = false;
  TextureHandle texture = TextureTable::kNone;          // Sprite: the image, kNone for the plain colour
  int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;  // Sprite: pixels of the image (0 wide: all)
  Vector2 quadSize{1, 1};  // Sprite: world size; Text: y is the line height (characterSize)
  uint64_t sourceId = 0;   // Text: names the label so its image is kept between frames
  uint32_t version = 0;    // Text: changes with the text
  std::string_view text;   // Text: valid until the scene next changes
  float sortKey = 0;       // distance along the camera's forward axis
  int sortingOrder = 0;    // Sprite and Text: drawn in ascending order, then back to front
  int layer = 0;           // the object's layer
};

struct CameraView {
  Matrix4x4 viewProj;
  Vector3 position, forward, right, up;
  bool clearColor = true;
  Color backgroundColor;
  // Its records: [first, first + opaque) opaque meshes, then `transparent` meshes, then
  // `billboards` sprites and texts.
  size_t first = 0, opaque = 0, transparent = 0, billboards = 0;
};

class SceneRenderList : public EngineService {
 public:
  explicit SceneRenderList(Engine& engine);

  // Reads the engine's render world for a screen of `screenSize` pixels: active cameras in
  // ascending depth, and of each renderer only the active and enabled ones.
  void Build(Vector2 screenSize);

  const std::vector<CameraView>& cameras() const { return cameras_; }
  const std::vector<DrawRecord>& records() const { return records_; }
  const std::vector<ParticleRecord>& particles() const { return particles_; }
  Vector3 lightDirection;  // normalised
  Color lightColor, ambient;

 private:
  void AddCamera(const Camera& camera, float aspect);

  // Services of the same engine, made before this one, so they outlive it.
  const RenderWorld& world_;
  MeshTable& meshes_;
  TextureTable& textures_;
  std::vector<const Camera*> cameraOrder_;
  std::vector<CameraView> cameras_;
  std::vector<DrawRecord> records_;
  std::vector<ParticleRecord> particles_;
};

}  // namespace dg
