// Draws the UI render list over the scene in screen pixels: one vertex buffer per frame, and
// consecutive elements with the same texture, shader and clip drawn in one call.
#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "render/GlShader.h"

#include "engine/ui/UiRenderList.h"

namespace dg::render {

class TextCache;
class TextureCache;

class UiRenderer {
 public:
  UiRenderer(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool Init();
  // Builds the vertices and batches of the frame's UI list, then Submit draws them on a
  // screen of that size.
  void Prepare(const UiRenderList& list, const TextureTable& textures);
  void Submit(int width, int height);

  int drawCalls() const { return drawCalls_; }

 private:
  struct Batch {
    GLuint texture;
    int mode;  // 0 plain, 1 circle hole
    float circle[3];
    bool clipped;
    Rect clip;
    GLint first;
    GLsizei count;
  };
  void AddQuad(const UiRecord& r, const TextureTable& textures);
  // Nine pieces: fixed corners and edges, stretched middle.
  void AddSliced(const UiRecord& r, float u0, float v0, float u1, float v1);
  void AddText(const UiRecord& r);
  // Starts a new batch unless the last one draws the same way.
  void UseBatch(GLuint texture, int mode, const float* circle, const UiRecord& r);
  void Vertex(Vector3 p, float u, float v, const Color& c);
  void Triangle(const Vector3* p, const float* uv, const Color& c);

  TextureCache& textures_;
  TextCache& texts_;
  GlShader shader_;
  GLint projLoc_ = -1, modeLoc_ = -1, circleLoc_ = -1;
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0;
  std::vector<float> vertices_;
  std::vector<Batch> batches_;
  int drawCalls_ = 0;
};

}  // namespace dg::render
