// Draws the scene from a camera: opaque meshes instanced and batched by mesh (and level of
// detail), front to back with back faces culled, then transparent meshes back to front,
// particles, then sprites and world texts.
#pragma once

#include <epoxy/gl.h>

#include <utility>
#include <vector>

#include "engine/graphics/MeshDesc.h"
#include "engine/graphics/SceneRenderList.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "render/GlShader.h"

namespace dg::render {

class TextCache;
class TextureCache;

class SceneRenderer {
 public:
  SceneRenderer(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init();
  // Builds this frame's batches for one camera of the list (our CPU work; GL only for
  // first-seen meshes and changed labels), then Submit hands them to GL.
  void Prepare(const SceneRenderList& list, const CameraView& camera, const MeshTable& meshes,
               const TextureTable& textures, float screenHeight);
  void Submit(const SceneRenderList& list);

  int drawCalls() const { return drawCalls_; }
  // Whether this frame's opaque meshes draw every pixel of the view (one face fills it), so
  // that the colour need not be cleared first.
  bool coversView() const { return coversView_; }

 private:
  struct Instance {
    float model[16];
    float color[4];
    float params[4];  // x: unlit; y: depth along the view, z: mirrored (both only sort keys)
  };
  struct MeshGpu {
    MeshDesc desc;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;  // indices
    bool closed = true;
    std::vector<Instance> opaque;  // front to back, the mirrored ones from `mirroredFrom` on
    size_t mirroredFrom = 0;
    // The opaque instances live in the mesh's own buffer and are sent again only when they
    // change: most of a level's scenery stands still. `sent` is what the buffer holds.
    GLuint opaqueVao = 0, opaqueVbo = 0;
    std::vector<Instance> sent;
  };
  struct Run {    // consecutive transparent instances of one mesh
    size_t mesh;  // slot
    size_t first, count;
  };
  struct Billboard {
    float mvp[16];
    float uv[4];
    Color color;
    GLuint texture;
  };
  // Where a record's mesh lives: its handle at the detail its size on screen needs.
  size_t MeshSlot(const DrawRecord& r, const MeshTable& meshes) const;
  // The GL mesh of a slot, built on first sight.
  MeshGpu& Mesh(size_t slot, const MeshTable& meshes);
  void DrawInstances(MeshGpu& mesh, const Instance* data, size_t count);
  // The mesh's opaque batch from its own buffer, re-sent only when it differs from the last.
  void DrawOpaque(MeshGpu& mesh, GLenum front, GLenum mirroredFront);
  void AddBillboard(const DrawRecord& r, const TextureTable& textures);
  // Camera-facing soft discs, one quad per particle.
  void PrepareParticles(const SceneRenderList& list, const CameraView& camera);

  TextureCache& textures_;
  TextCache& texts_;
  GlShader meshShader_;
  GLint meshViewProj_ = -1, meshLightDir_ = -1, meshLightColor_ = -1, meshAmbient_ = -1;
  GlShader quadShader_;
  GLint quadMvp_ = -1, quadUv_ = -1, quadColor_ = -1;
  GLuint instanceVbo_ = 0;
  size_t instanceCapacity_ = 0;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  GlShader particleShader_;
  GLint particleViewProj_ = -1;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  size_t particleCapacity_ = 0;
  std::vector<float> particleVertices_;
  std::vector<MeshGpu> meshes_;                        // by handle and detail level (MeshSlot); vao 0 until first drawn
  std::vector<std::pair<float, size_t>> opaqueOrder_;  // nearest depth, mesh; near first
  std::vector<Instance> transparentInstances_;
  std::vector<Run> runs_;
  Matrix4x4 viewProj_;
  float pixelsPerUnit_ = 0;  // screen pixels per world unit at clip w = 1
  std::vector<Billboard> billboards_;
  int drawCalls_ = 0;
  bool coversView_ = false;
};

}  // namespace dg::render
