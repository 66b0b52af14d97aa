// Window and GL context set-up, SDL events to engine input, drawing a frame, and screenshots.
#include "render/Backend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/graphics/MeshTable.h"
#include "engine/graphics/SceneRenderList.h"
#include "engine/graphics/TextureTable.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/UiRenderList.h"
#include "engine/ui/UiSystem.h"
#include "render/FontLibrary.h"
#include "render/GlShader.h"
#include "render/ProgramCache.h"
#include "render/SceneRenderer.h"
#include "render/SceneTarget.h"
#include "render/ServerDrawable.h"
#include "render/TextCache.h"
#include "render/TextureCache.h"
#include "render/UiRenderer.h"

namespace dg::render {

namespace {
constexpr const char* kFullscreenKey = "DG_WINDOW_FULLSCREEN";
// The display checked before the window opens stays open for it; the window's end lets it go.
bool g_videoHeld = false;
using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

struct Backend::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool ttf = false;
  FontLibrary fonts;
  std::unique_ptr<ProgramCache> programs;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextCache> texts;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<SceneTarget> sceneTarget;
  std::unique_ptr<UiRenderer> ui;
  std::vector<unsigned char> pixels;
  int width = 0, height = 0;     // drawable pixels
  int pointsW = 1, pointsH = 1;  // the window in the points mouse events use
  bool fullscreenRestored = false;
  int samples = 0;  // multisampling of the window's colour buffer; 0 without
  // Frames left to re-read the size after a mode change: a window manager carries it out a
  // little later, and without one the switch never happens at all.
  int recheckFrames = 0;

  ~Impl() {
    // GL objects go before their context.
    ui.reset();
    sceneTarget.reset();
    scene.reset();
    texts.reset();
    textures.reset();
    GlShader::UseCache(nullptr);
    programs.reset();
    fonts.Close();
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The display's last reference: closing it here ends the driver's threads with the window
    // instead of leaving them to the process's exit.
    if (g_videoHeld) {
      g_videoHeld = false;
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  // The size frames are drawn at: SDL's, unless the display server says otherwise.
  void UpdateDrawable() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    if (auto real = ServerDrawableSize(); real && (real->width != width || real->height != height)) {
      pointsW = std::max(1, pointsW * real->width / std::max(1, width));
      pointsH = std::max(1, pointsH * real->height / std::max(1, height));
      width = real->width;
      height = real->height;
    }
  }
  void ModeChanged() {
    UpdateDrawable();
    recheckFrames = 60;
  }
  // Window points → drawable pixels with the origin at the bottom-left.
  Vector2 ToScreen(int x, int y) const {
    float sx = static_cast<float>(width) / static_cast<float>(std::max(1, pointsW));
    float sy = static_cast<float>(height) / static_cast<float>(std::max(1, pointsH));
    return {static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
  }
};

Backend::Backend() : impl_(std::make_unique<Impl>()) {}
Backend::~Backend() = default;

std::optional<std::string> Backend::DisplayProblem() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  // Starting SDL's video reads the X input-method and compose tables: too slow to do twice,
  // so the checked display stays open for the window that follows (Open only adds a reference).
  if (g_videoHeld) return std::nullopt;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("the display cannot be opened: ") + SDL_GetError();
  g_videoHeld = true;
  return std::nullopt;
}

bool Backend::Open(const WindowConfig& config) {
  Impl& m = *impl_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL video does not start: ") + SDL_GetError());
    return false;
  }
#ifdef __EMSCRIPTEN__
  // WebGL 2: OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Smooth edges where the driver offers a multisampled visual; without one, the same window
  // and context without it rather than no window at all. A software rasteriser pays for every
  // sample of every pixel (more than doubling the frame), so there the window stays plain: the
  // plain window comes first, hidden, and tells which renderer this is.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  if (!OpenWindow(config, false)) return false;
  if (requestedSamples_ > 0) {
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (IsSoftwareRenderer(renderer)) {
      Log::Message("Multisampling left off on the software rasteriser " + renderer);
    } else {
      CloseWindow();
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, requestedSamples_);
      // What the default framebuffer really has: a driver may hand out fewer than asked for.
      if (OpenWindow(config, true)) glGetIntegerv(GL_SAMPLES, &m.samples);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
      SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
      if (!m.window && !OpenWindow(config, false)) return false;
    }
  }
  SDL_ShowWindow(m.window);
  if (!m.window || !m.gl) return false;
  if (m.samples > 0) glEnable(GL_MULTISAMPLE);
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m.window), &mode) == 0 && mode.refresh_rate > 0)
    Application::SetScreenRefreshRate(mode.refresh_rate);
  if (Application::screenNeverSleeps()) SDL_DisableScreenSaver();
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf does not start: ") + TTF_GetError());
    return false;
  }
  m.ttf = true;
  if (!m.fonts.Init()) return false;
  // Linking a program the driver handed out before skips compiling it again.
  m.programs = std::make_unique<ProgramCache>(ProgramCache::DefaultFolder());
  GlShader::UseCache(m.programs.get());
  m.textures = std::make_unique<TextureCache>();
  m.texts = std::make_unique<TextCache>(m.fonts);
  m.scene = std::make_unique<SceneRenderer>(*m.textures, *m.texts);
  m.ui = std::make_unique<UiRenderer>(*m.textures, *m.texts);
  m.sceneTarget = std::make_unique<SceneTarget>();
  if (!m.scene->Init() || !m.ui->Init() || !m.sceneTarget->Init()) return false;
  m.UpdateDrawable();
  Log::Message(std::string("Window ") + std::to_string(m.width) + "x" + std::to_string(m.height) + ", " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
               reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  Log::Message(m.samples > 0 ? "Multisampling " + std::to_string(m.samples) + "x" : std::string("Multisampling off"));
  return true;
}

bool Backend::OpenWindow(const WindowConfig& config, bool mayRetry) {
  Impl& m = *impl_;
  // Shown once the window that stays is known.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  m.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                              config.height, flags);
  if (m.window) m.gl = SDL_GL_CreateContext(m.window);
  if (m.window && m.gl) return true;
  const std::string why = SDL_GetError();
  if (mayRetry) {
    Log::Message("No multisampled window (" + why + "), opening one without");
  } else if (!m.window) {
    Log::Error("Cannot open the window: " + why);
  } else {
    Log::Error("Cannot create an OpenGL 3.3 core context: " + why);
  }
  if (m.window) SDL_DestroyWindow(m.window);
  m.window = nullptr;
  return false;
}

void Backend::CloseWindow() {
  Impl& m = *impl_;
  if (m.gl) SDL_GL_DeleteContext(m.gl);
  if (m.window) SDL_DestroyWindow(m.window);
  m.gl = nullptr;
  m.window = nullptr;
}

bool Backend::IsSoftwareRenderer(const std::string& renderer) {
  for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "swrast"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

float Backend::BeginFrame() {
  auto now = Clock::now();
  float dt = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 1.0f / 60.0f;
  lastFrame_ = now;
  return dt;
}

int Backend::multisamples() const { return impl_->samples; }

Vector2 Backend::sceneSize() const {
  auto s = SceneTarget::SceneSize(impl_->width, impl_->height);
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

Vector2 Backend::drawableSize() const { return {static_cast<float>(impl_->width), static_cast<float>(impl_->height)}; }

void Backend::ToggleFullscreen(Engine& engine) {
  Application::SetFullscreen(!Application::fullscreen());
  engine.store().SetInt(kFullscreenKey, Application::fullscreen() ? 1 : 0);
}

bool Backend::PumpEvents(Engine& engine) {
  Impl& m = *impl_;
  // The fullscreen choice is remembered; the store is ready once the game has booted.
  if (!m.fullscreenRestored) {
    m.fullscreenRestored = true;
    Application::SetFullscreen(engine.store().GetInt(kFullscreenKey, 0) == 1);
  }
  // The game's settings ask through Application; the window follows within the frame.
  if (bool full = (SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      full != Application::fullscreen()) {
    SDL_SetWindowFullscreen(m.window, Application::fullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m.ModeChanged();
  }
  auto& input = engine.Service<InputSystem>();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SendApplicationFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
          m.ModeChanged();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        input.Push(PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                                m.ToScreen(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.Push(PointerEvent{PointerPhase::Move, 0, m.ToScreen(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        input.Push(WheelEvent{m.ToScreen(x, y), notches});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
        int id = 1 + static_cast<int>(e.tfinger.fingerId % (InputSystem::kMaxPointers - 1));
        Vector2 p{e.tfinger.x * static_cast<float>(m.width), (1 - e.tfinger.y) * static_cast<float>(m.height)};
        input.Push(PointerEvent{phase, id, p});
        break;
      }
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
        if (e.key.repeat) break;
        if (k == SDLK_F11 || altEnter) ToggleFullscreen(engine);
        else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) input.Push(KeyEvent::Back);
        break;
      }
      default: break;
    }
  }
  if (m.recheckFrames > 0) {
    --m.recheckFrames;
    m.UpdateDrawable();
  }
  return open;
}

void Backend::DrawFrame(Engine& engine, bool waitForGl) {
  Impl& m = *impl_;
  auto& scene = engine.Service<SceneRenderList>();
  auto& uiList = engine.Service<UiRenderList>();
  const auto& meshes = engine.Service<MeshTable>();
  const auto& textures = engine.Service<TextureTable>();
  double cpu = 0, submit = 0;
  auto t0 = Clock::now();
  scene.Build(drawableSize());
  auto t1 = Clock::now();
  cpu += Ms(t1 - t0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const bool offscreen = m.sceneTarget->Begin(m.width, m.height, m.samples);
  if (!offscreen) glViewport(0, 0, m.width, m.height);
  const int sceneHeight = offscreen ? m.sceneTarget->size().height : m.height;

  // Cameras draw in ascending depth; each clears what it is set to clear.
  if (scene.cameras().empty() || !scene.cameras().front().clearColor) {
    glClearColor(0.08f, 0.08f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  submit += Ms(Clock::now() - t1);
  int calls = 0;
  for (const CameraView& c : scene.cameras()) {
    auto a = Clock::now();
    m.scene->Prepare(scene, c, meshes, textures, static_cast<float>(sceneHeight));
    auto b = Clock::now();
    if (c.clearColor && !m.scene->coversView()) {
      glClearColor(c.backgroundColor.r, c.backgroundColor.g, c.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    m.scene->Submit(scene);
    auto d = Clock::now();
    cpu += Ms(b - a);
    submit += Ms(d - b);
    calls += m.scene->drawCalls();
  }
  if (offscreen) {
    auto a = Clock::now();
    m.sceneTarget->End(m.width, m.height);
    submit += Ms(Clock::now() - a);
  }
  auto u0 = Clock::now();
  engine.Service<UiSystem>().SetScreenSize(drawableSize());
  uiList.Build();
  m.ui->Prepare(uiList, textures);
  m.texts->EndFrame();
  auto u1 = Clock::now();
  // The UI's quads sit on whole pixels: drawn without multisampling, text keeps its hinted edges.
  if (m.samples > 0) glDisable(GL_MULTISAMPLE);
  m.ui->Submit(m.width, m.height);
  if (m.samples > 0) glEnable(GL_MULTISAMPLE);
  auto u2 = Clock::now();
  cpu += Ms(u1 - u0);
  submit += Ms(u2 - u1);
  calls += m.ui->drawCalls();
  timing_.cpuMs = cpu;
  timing_.submitMs = submit;
  timing_.drawCalls = calls;
  timing_.finishMs = 0;
  if (waitForGl) {
    glFinish();
    timing_.finishMs = Ms(Clock::now() - u2);
  }
}

void Backend::Present() { SDL_GL_SwapWindow(impl_->window); }

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
  Impl& m = *impl_;
  m.pixels.resize(static_cast<size_t>(m.width) * static_cast<size_t>(m.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE, m.pixels.data());
  // The picture is opaque whatever the framebuffer keeps in its alpha channel.
  for (size_t i = 3; i < m.pixels.size(); i += 4) m.pixels[i] = 255;
  // GL rows start at the bottom; PNG rows at the top.
  stbi_flip_vertically_on_write(1);
  int ok = stbi_write_png(file.c_str(), m.width, m.height, 4, m.pixels.data(), m.width * 4);
  if (!ok) {
    Log::Error("Cannot write the screenshot " + file.string());
    return false;
  }
  Log::Message("Screenshot saved: " + file.string() + " (" + std::to_string(m.width) + "x" + std::to_string(m.height) +
               ")");
  return true;
}

}  // namespace dg::render
