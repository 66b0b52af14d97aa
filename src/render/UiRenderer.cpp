// The UI shaders and the quads they batch: filled and nine-sliced images, circular holes and text.
#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "render/GlVertexLayout.h"
#include "render/TextCache.h"
#include "render/TextureCache.h"

namespace dg::render {

namespace {
// Position, texture coordinates and colour; Vertex, the layout set in Init and the batch offsets
// all depend on this count.
constexpr int kFloatsPerVertex = 8;
// The fragment shader's uMode bits: a transparent circle, shades of grey.
constexpr int kModeCircle = 1, kModeGrey = 2;

const char* kUiVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uProj * vec4(aPos, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";
// uMode 1 is the circle, 2 is grey and 3 is both. With a radius of 50, a pixel 49.5 from the
// centre is fully clear, one at 50 is half covered and one at 50.5 is untouched. gl_FragCoord
// counts framebuffer pixels, so the circle must be given in those too.
const char* kUiFs = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
uniform vec3 uCircle;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  if (uMode >= 2) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  if (uMode == 1 || uMode == 3) {
    // Transparent inside the circle, with a one-pixel soft edge.
    float d = distance(gl_FragCoord.xy, uCircle.xy);
    c.a *= clamp(d - uCircle.z + 0.5, 0.0, 1.0);
  }
  if (c.a < 0.002) discard;
  fragColor = c;
}
)";

Vector3 Lerp3(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }

// Where a ray from the centre at `angle` (clockwise from up) leaves the unit square [0,1]².
Vector2 SquareEdge(float angle) {
  float dx = std::sin(angle), dy = std::cos(angle);
  // Stretches the direction until its larger component is 0.5: angle 0 gives (0.5, 1) and an
  // eighth of a turn gives the corner (1, 1). The larger component is at least about 0.7, so the
  // division cannot hit zero.
  float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}
}  // namespace

UiRenderer::~UiRenderer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::Init() {
  if (!shader_.Build("ui", kUiVs, kUiFs)) return false;
  projLoc_ = shader_.Uniform("uProj");
  modeLoc_ = shader_.Uniform("uMode");
  circleLoc_ = shader_.Uniform("uCircle");
  // The UI's one texture unit never changes.
  shader_.Use();
  glUniform1i(shader_.Uniform("uTex"), 0);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  static_assert(kFloatsPerVertex == 2 + 2 + 4);
  // The attribute pointers capture the buffer bound at this moment, so the buffer and vertex array
  // must both be bound first.
  SetFloatLayout({2, 2, 4});
  glBindVertexArray(0);
  vertices_.reserve(6 * kFloatsPerVertex * 256);
  batches_.reserve(128);
  return true;
}

// Counts the vertex into the newest batch, so UseBatch must have run before. The z of the point is
// dropped.
void UiRenderer::Vertex(Vector3 p, float u, float v, const Color& c) {
  float f[kFloatsPerVertex] = {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
  vertices_.insert(vertices_.end(), f, f + kFloatsPerVertex);
  batches_.back().count += 1;
}

void UiRenderer::Triangle(const Vector3* p, const float* uv, const Color& c) {
  for (int i = 0; i < 3; ++i) Vertex(p[i], uv[i * 2], uv[i * 2 + 1], c);
}

// Only the newest batch is a candidate for joining. Looking further back would draw an item too
// early, under things it should cover.
void UiRenderer::UseBatch(GLuint texture, int mode, const float* circle, const UiRecord& item) {
  if (!batches_.empty()) {
    Batch& b = batches_.back();
    // The circle matters only in circle mode, so plain quads join whatever values they pass.
    bool sameCircle = (mode & kModeCircle) == 0 ||
                      (b.circle[0] == circle[0] && b.circle[1] == circle[1] && b.circle[2] == circle[2]);
    if (b.texture == texture && b.mode == mode && sameCircle && b.clipped == item.clipped &&
        (!item.clipped || b.clip == item.clip))
      return;
  }
  // The start is counted in vertices: 48 floats already stored make the new batch begin at vertex
  // 6.
  Batch b{texture, mode, {0, 0, 0}, item.clipped, item.clip, static_cast<GLint>(vertices_.size() / kFloatsPerVertex),
          0};
  if (mode & kModeCircle) std::copy(circle, circle + 3, b.circle);
  batches_.push_back(b);
}

void UiRenderer::AddQuad(const UiRecord& r, const TextureTable& textures) {
  const Vector3* q = r.corners;  // bottom-left, top-left, top-right, bottom-right
  const Color& c = r.color;
  GLuint tex = textures_.white().id;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top row of the picture
  if (r.texture != TextureTable::kNone) {
    const Texture& t = textures_.Get(r.texture, textures);
    tex = t.id;
    // Without a source rectangle, or with the placeholder, the whole texture is used. In a texture
    // 256 wide, srcX 64 and srcWidth 32 give u from 0.25 to 0.375.
    if (r.srcWidth > 0 && t.width > 1 && !t.placeholder) {
      u0 = static_cast<float>(r.srcX) / static_cast<float>(t.width);
      v0 = static_cast<float>(r.srcY) / static_cast<float>(t.height);
      u1 = u0 + static_cast<float>(r.srcWidth) / static_cast<float>(t.width);
      v1 = v0 + static_cast<float>(r.srcHeight) / static_cast<float>(t.height);
    }
  }
  int mode = r.greyscale ? kModeGrey : 0;
  float circle[3] = {0, 0, 0};
  if (r.circleHole) {
    mode |= kModeCircle;
    // The midpoint of two opposite corners is the centre, even of a rotated rectangle.
    Vector3 centre = (q[0] + q[2]) * 0.5f;
    circle[0] = centre.x, circle[1] = centre.y, circle[2] = r.holeRadius;
  }
  // Opened before any vertex is added. If the sliced path then adds none, the batch stays empty
  // and Submit passes over it.
  UseBatch(tex, mode, circle, r);

  // A point of the rectangle at (s, t) in 0..1 from the bottom-left, with its texture coordinates.
  auto at = [&](float s, float t, Vector3& p, float* uv) {
    // Interpolating between the actual corners keeps rotated rectangles right. The bottom, t = 0,
    // takes v1 because picture rows run downwards.
    p = Lerp3(Lerp3(q[0], q[3], s), Lerp3(q[1], q[2], s), t);
    uv[0] = Mathf::LerpUnclamped(u0, u1, s);
    uv[1] = Mathf::LerpUnclamped(v1, v0, t);
  };
  // A sliced image returns here, so its fill settings have no effect.
  if (r.sliced) {
    AddSliced(r, u0, v0, u1, v1);
    return;
  }
  float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  float f = r.fillAmount;
  // The fill cuts the picture rather than squeezing it, since position and texture coordinates
  // come from the same s and t. An amount of 0.25 keeps s from 0 to 0.25, or from 0.75 to 1 with
  // the other origin.
  if (r.fill == UiFill::Horizontal) {
    if (r.fillOrigin == 0) s1 = f;
    else s0 = 1 - f;
  } else if (r.fill == UiFill::Vertical) {
    if (r.fillOrigin == 0) t1 = f;
    else t0 = 1 - f;
  } else if (r.fill == UiFill::Radial360 && f < 1) {
    // A clock face from the top: a fan of slices, each at most an eighth of a turn.
    float total = f * 2 * Mathf::PI;
    // An amount of 0.3 gives ceil(2.4) = 3 slices of a tenth of a turn each. The floor of 1 keeps
    // the divisions below off zero, and an amount of 0 then gives a slice without area.
    int slices = std::max(1, static_cast<int>(std::ceil(f * 8)));
    // SquareEdge measures clockwise, so the negative sign sweeps the other way.
    float sign = r.fillOrigin == 0 ? 1.0f : -1.0f;
    Vector3 p[3];
    float uv[6];
    // The centre is shared by the whole fan; the loop overwrites only the other two corners.
    at(0.5f, 0.5f, p[0], uv);
    for (int i = 0; i < slices; ++i) {
      Vector2 a = SquareEdge(sign * total * static_cast<float>(i) / static_cast<float>(slices));
      Vector2 b = SquareEdge(sign * total * static_cast<float>(i + 1) / static_cast<float>(slices));
      at(a.x, a.y, p[1], uv + 2);
      at(b.x, b.y, p[2], uv + 4);
      Triangle(p, uv, c);
    }
    return;
  }
  Vector3 p[4];
  float uv[8];
  at(s0, t0, p[0], uv + 0);
  at(s0, t1, p[1], uv + 2);
  at(s1, t1, p[2], uv + 4);
  at(s1, t0, p[3], uv + 6);
  Vertex(p[0], uv[0], uv[1], c);
  Vertex(p[1], uv[2], uv[3], c);
  Vertex(p[2], uv[4], uv[5], c);
  Vertex(p[0], uv[0], uv[1], c);
  Vertex(p[2], uv[4], uv[5], c);
  Vertex(p[3], uv[6], uv[7], c);
}

// Cuts the rectangle and its picture into a 3 x 3 grid: corners keep their proportions to the
// source borders, edges stretch along one axis and the middle along both. AddQuad has already
// opened the batch these vertices go to.
void UiRenderer::AddSliced(const UiRecord& r, float u0, float v0, float u1, float v1) {
  const Vector3* q = r.corners;
  const Color& c = r.color;
  float w = (q[3] - q[0]).magnitude(), h = (q[1] - q[0]).magnitude();
  // Each of these is a divisor below, so an empty rectangle or source draws nothing.
  if (w <= 0 || h <= 0 || r.srcWidth <= 0 || r.srcHeight <= 0) return;
  const float pxPerUnit = r.pixelsPerUnit;
  const float left = r.borderLeft, right = r.borderRight, bottom = r.borderBottom, top = r.borderTop;
  // Borders shrink together when the rectangle is smaller than both of them.
  float kx = std::min(1.0f, w / std::max(1e-3f, (left + right) * pxPerUnit));
  // The small minimum avoids dividing by zero without borders, and the cap of 1 keeps borders from
  // growing.
  float ky = std::min(1.0f, h / std::max(1e-3f, (bottom + top) * pxPerUnit));
  // With left and right 20, one pixel per unit and a width of 30, kx is 0.75 and both inner cuts
  // fall at 0.5: the borders meet and the middle column vanishes.
  float xs[4] = {0, left * pxPerUnit * kx / w, 1 - right * pxPerUnit * kx / w, 1};
  float ys[4] = {0, bottom * pxPerUnit * ky / h, 1 - top * pxPerUnit * ky / h, 1};
  float sw = static_cast<float>(r.srcWidth), sh = static_cast<float>(r.srcHeight);
  // The texture cuts ignore kx and ky, so a shrunken border still shows all of its part of the
  // picture.
  float us[4] = {u0, u0 + (u1 - u0) * left / sw, u1 - (u1 - u0) * right / sw, u1};
  // Texture rows run from the top: the bottom of the picture is v1.
  float vs[4] = {v1, v1 - (v1 - v0) * bottom / sh, v0 + (v1 - v0) * top / sh, v0};
  auto point = [&](float s, float t) { return Lerp3(Lerp3(q[0], q[3], s), Lerp3(q[1], q[2], s), t); };
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Drops columns and rows without extent, such as missing borders or a squeezed-out middle.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Vector3 p0 = point(xs[i], ys[j]), p1 = point(xs[i], ys[j + 1]), p2 = point(xs[i + 1], ys[j + 1]),
              p3 = point(xs[i + 1], ys[j]);
      Vertex(p0, us[i], vs[j], c);
      Vertex(p1, us[i], vs[j + 1], c);
      Vertex(p2, us[i + 1], vs[j + 1], c);
      Vertex(p0, us[i], vs[j], c);
      Vertex(p2, us[i + 1], vs[j + 1], c);
      Vertex(p3, us[i + 1], vs[j], c);
    }
  }
}

void UiRenderer::AddText(const UiRecord& r) {
  const Rect& box = r.box;
  TextLayout layout;
  layout.pixelSize = r.pixelSize;
  layout.wrapWidth = r.wrapWidth;
  layout.align = r.column;
  layout.bold = r.bold;
  const TextImage& img = texts_.Get(r.sourceId, r.version, r.text, layout);
  // Leaves before UseBatch, so a label without an image does not break up the batches around it.
  if (!img.texture) return;
  float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
  float v0 = 0, v1 = 1;
  if (r.truncate && h > box.height) {
    // Whole lines would be nicer; cutting at the box keeps the label inside its rectangle.
    float keep = box.height / h;
    // An image 100 high in a box of 60 keeps 0.6 of it: top-aligned text shows v 0 to 0.6,
    // bottom-aligned 0.4 to 1, and centred 0.2 to 0.8.
    if (r.row == 0) v1 = keep;
    else if (r.row == 2) v0 = 1 - keep;
    else v0 = (1 - keep) * 0.5f, v1 = v0 + keep;
    // The quad shrinks by the same share as the texture range, so the glyphs are cut and not
    // squashed.
    h = box.height;
  }
  float x = r.column == 0 ? box.x : r.column == 2 ? box.xMax() - w : box.center().x - w * 0.5f;
  // Screen y grows upwards, so the top row hangs from yMax and the bottom row sits on y.
  float y = r.row == 0 ? box.yMax() - h : r.row == 2 ? box.y : box.center().y - h * 0.5f;
  // Whole pixels keep the glyphs sharp.
  x = std::round(x);
  y = std::round(y);
  float none[3] = {0, 0, 0};
  UseBatch(img.texture, r.greyscale ? kModeGrey : 0, none, r);
  const Color& c = r.color;
  Vector3 p0{x, y, 0}, p1{x, y + h, 0}, p2{x + w, y + h, 0}, p3{x + w, y, 0};
  Vertex(p0, 0, v1, c);
  Vertex(p1, 0, v0, c);
  Vertex(p2, 1, v0, c);
  Vertex(p0, 0, v1, c);
  Vertex(p2, 1, v0, c);
  Vertex(p3, 1, v1, c);
}

// The order of the records is the order of drawing, so later ones cover earlier ones. Clearing
// keeps the vectors' memory for the next frame.
void UiRenderer::Prepare(const UiRenderList& list, const TextureTable& textures) {
  vertices_.clear();
  batches_.clear();
  for (const UiRecord& r : list.records()) {
    if (r.kind == UiRecordKind::Quad) AddQuad(r, textures);
    else AddText(r);
  }
}

// Draws what the last Prepare built. Batches hold bare texture ids, so those textures must live
// until this returns.
void UiRenderer::Submit(int width, int height) {
  drawCalls_ = 0;
  if (vertices_.empty()) return;

  glDisable(GL_DEPTH_TEST);
  // Depth writes are still off on return, and GL's depth clear obeys the same mask, so the next
  // pass that needs either has to turn them on.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that the target stays opaque: half-transparent over alpha 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  Matrix4x4 proj = Matrix4x4::ScreenOrtho(static_cast<float>(width), static_cast<float>(height));
  glUniformMatrix4fv(projLoc_, 1, GL_FALSE, proj.m);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  size_t bytes = vertices_.size() * sizeof(float);
  // At least doubling on growth keeps a slowly growing UI from changing the buffer size every
  // frame.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Fresh storage with no data lets the driver leave the old contents to draws still in flight
  // instead of waiting for them.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  // Only what differs from the previous batch is sent: each change costs the driver a state check.
  const Batch* last = nullptr;
  const float* sentCircle = nullptr;
  for (const Batch& b : batches_) {
    if (b.count == 0) continue;
    // The first batch sets the scissor either way, since its state on entry is unknown.
    if (!last || b.clipped != last->clipped || (b.clipped && b.clip != last->clip)) {
      if (b.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                  static_cast<GLsizei>(std::ceil(b.clip.width)), static_cast<GLsizei>(std::ceil(b.clip.height)));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    if (!last || b.texture != last->texture) glBindTexture(GL_TEXTURE_2D, b.texture);
    if (!last || b.mode != last->mode) glUniform1i(modeLoc_, b.mode);
    // Compared with the last circle sent, not with the last batch: batches without a circle leave
    // the uniform as it was.
    if ((b.mode & kModeCircle) && (!sentCircle || !std::equal(b.circle, b.circle + 3, sentCircle))) {
      glUniform3f(circleLoc_, b.circle[0], b.circle[1], b.circle[2]);
      sentCircle = b.circle;
    }
    last = &b;
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    ++drawCalls_;
  }
  // A scissor left on would also limit later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace dg::render
