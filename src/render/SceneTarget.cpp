// The offscreen scene target: made at the size the window asks for, resolved and drawn onto
// the window as one full-screen triangle with linear filtering.
#include "render/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace dg::render {

namespace {
// One triangle that covers the whole screen, its corners from the vertex index (no buffer).
const char* kScaleVs = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Alpha is forced to 1, so whatever alpha blending left in the scene texture does not reach the
// window.
const char* kScaleFs = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uTex, vUv).rgb, 1.0);
}
)";
}  // namespace

// Both sides shrink by the square root of the pixel ratio, which brings the area down to the limit
// and keeps the aspect. A 2160 x 3840 window has four times the allowed pixels, so the scale is
// 0.5 and the scene is 1080 x 1920. The floor of 1 keeps a very thin window from asking for an
// empty target.
SceneTarget::Size SceneTarget::SceneSize(int windowWidth, int windowHeight) {
  const long pixels = static_cast<long>(windowWidth) * static_cast<long>(windowHeight);
  // Getting the window's own size back is what tells Begin that no offscreen target is needed.
  if (pixels <= kMaxScenePixels) return {windowWidth, windowHeight};
  const double scale = std::sqrt(static_cast<double>(kMaxScenePixels) / static_cast<double>(pixels));
  return {std::max(1, static_cast<int>(windowWidth * scale)), std::max(1, static_cast<int>(windowHeight * scale))};
}

SceneTarget::~SceneTarget() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init() {
  if (!shader_.Build("scene scale", kScaleVs, kScaleFs)) return false;
  shader_.Use();
  glUniform1i(shader_.Uniform("uTex"), 0);
  // The vertex array stays without attributes, since the shader derives its corners from
  // gl_VertexID, but a core profile still needs one bound to draw.
  glGenVertexArrays(1, &vao_);
  return true;
}

// Zeroed names make a second call harmless, and the zeroed size makes the next Begin that wants a
// target build it anew.
void SceneTarget::Release() {
  if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
  if (texture_) glDeleteTextures(1, &texture_);
  drawFbo_ = resolveFbo_ = colorRb_ = depthRb_ = texture_ = 0;
  width_ = height_ = 0;
}

// End reads the objects made here, so it belongs only after a Begin that returned true.
bool SceneTarget::Begin(int windowWidth, int windowHeight, int samples) {
  const Size want = SceneSize(windowWidth, windowHeight);
  if (want.width == windowWidth && want.height == windowHeight) {
    if (drawFbo_) Release();
    return false;
  }
  // An unchanged size and sample count skips the whole rebuild and reuses last frame's target.
  if (want.width != width_ || want.height != height_ || samples != samples_) {
    Release();
    width_ = want.width;
    height_ = want.height;
    samples_ = samples;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture has none of; without this
    // line it would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    // Zero samples gives ordinary storage, so one path serves both cases. The colour format
    // matches the texture's for the resolve, and depth must use the same sample count or the
    // framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // The window takes the scene at full size rather than showing nothing.
      Log::Warning("The scene's offscreen target of " + std::to_string(width_) + "x" + std::to_string(height_) +
                   " cannot be made; the scene is drawn at the window's size");
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      Release();
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, width_, height_);
  return true;
}

void SceneTarget::End(int windowWidth, int windowHeight) {
  // Multisampled pixels are averaged into the texture first; a plain target copies across.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  // Source and destination rectangles are equal because a multisample resolve cannot scale; the
  // triangle below does the scaling.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  // Depth, blend or cull state left by the scene could reject or mix the triangle. All three are
  // still off when End returns.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  shader_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so the visible part of the triangle
  // spans exactly 0 to 1 in texture coordinates.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace dg::render
