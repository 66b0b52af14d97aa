// Where the 3D scene is drawn on windows with more pixels than the game's 1080 x 1920
// reference: an offscreen target of at most that many pixels, scaled up onto the window before
// the UI and text are drawn over it at the window's own resolution. Software rasterisers pay
// for every pixel; the scene's shapes and colours look the same a little softer.
#pragma once

#include <epoxy/gl.h>

#include "render/GlShader.h"

namespace dg::render {

class SceneTarget {
 public:
  // The pixels of the reference screen; a window with more draws its scene at this many.
  static constexpr long kMaxScenePixels = 1080L * 1920L;
  struct Size {
    int width, height;
  };
  // The size the scene is drawn at in a window of this size.
  static Size SceneSize(int windowWidth, int windowHeight);

  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  bool Init();
  // Binds the target the scene goes to and sets the viewport; with `samples`, the target is
  // multisampled like the window. False (nothing bound) when the window takes the scene itself.
  bool Begin(int windowWidth, int windowHeight, int samples);
  // Scales the drawn scene onto the window, which is left bound with its full viewport.
  void End(int windowWidth, int windowHeight);
  Size size() const { return {width_, height_}; }

 private:
  void Release();

  GlShader shader_;
  GLuint vao_ = 0;
  GLuint drawFbo_ = 0, colorRb_ = 0, depthRb_ = 0;  // drawn into (multisampled when asked)
  GLuint resolveFbo_ = 0, texture_ = 0;             // sampled when scaling up
  int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace dg::render
