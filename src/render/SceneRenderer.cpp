// Scene shaders, meshes built once and drawn in instanced batches, particles and billboards.
#include "render/SceneRenderer.h"

#include <algorithm>
#include <cstring>

#include "render/GlVertexLayout.h"
#include "render/MeshBuilder.h"
#include "render/MeshDetail.h"
#include "render/TextCache.h"
#include "render/TextureCache.h"
#include "render/ViewCover.h"

namespace dg::render {

namespace {
// Draws one camera's view of a scene with three shader programs: lit meshes, camera-facing
// particles and textured quads. Init must succeed first; then Prepare sorts the records into
// per-mesh batches, runs, particle vertices and billboards, and Submit sends to GL what Prepare
// left in the members. Meshes are built on first use and kept by slot, which joins the mesh handle
// and its level of detail. Opaque instances live in a buffer of their own mesh, while transparent
// runs share one streamed buffer. Both steps need the GL context, since Prepare may build meshes.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  gl_Position = uViewProj * model * vec4(aPos, 1.0);
  // Lit per vertex: the faces of boxes are flat, and round shapes have enough vertices for the
  // soft light to look the same, while every pixel then only takes its colour.
  // Exact for the axis-aligned faces of scaled boxes; close enough for round shapes.
  vec3 normal = normalize(mat3(model) * aNormal);
  float diffuse = max(dot(normal, -uLightDir), 0.0);
  vec3 lit = iColor.rgb * (uAmbient + uLightColor * diffuse);
  vColor = vec4(mix(lit, iColor.rgb, iParams.x), iColor.a);
}
)";
const char* kMeshFs = R"(
precision mediump float;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";
// The corners at y = +0.5 get uUv.y and those at -0.5 get uUv.w, so v runs down the quad, as the
// rows of an image do.
const char* kQuadVs = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uMvp;
uniform vec4 uUv;
out vec2 vUv;
void main() {
  gl_Position = uMvp * vec4(aCorner, 0.0, 1.0);
  vUv = vec2(mix(uUv.x, uUv.z, aCorner.x + 0.5), mix(uUv.y, uUv.w, 0.5 - aCorner.y));
}
)";
const char* kQuadFs = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(uTex, vUv) * uColor;
  if (fragColor.a < 0.004) discard;
}
)";

const char* kParticleVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProj * vec4(aPos, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";
// r is 0 in the middle of the quad and 1 at the middle of an edge. The disc is full up to r =
// 0.75, half as strong at 0.875 and gone from 1 on, so the corners, at about 1.41, are discarded.
const char* kParticleFs = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float a = vColor.a * clamp((1.0 - r) * 4.0, 0.0, 1.0);
  if (a < 0.004) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";
// Position, texture coordinates and colour: the shader's three inputs, the layout set in Init and
// the array filled in PrepareParticles must agree with it.
constexpr int kParticleFloats = 9;

void CopyMatrix(const Matrix4x4& m, float out[16]) { std::memcpy(out, m.m, sizeof m.m); }

// With the mesh's vertex array bound: the per-instance attributes read the array buffer from
// `offset` bytes on.
void SetInstanceLayout(GLsizei stride, uintptr_t offset) {
  // Locations 2 to 7 take the four matrix columns, the colour and the parameters, four floats
  // each: i = 4 is the colour, at location 6 and 64 bytes into the instance. The pointers remember
  // the buffer bound to GL_ARRAY_BUFFER at this moment, so the caller binds it first.
  for (GLuint i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(2 + i);
    glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + i * 4 * sizeof(float)));
    glVertexAttribDivisor(2 + i, 1);
  }
}

// The sign of the 4x4 determinant, which is the sign of how the projection maps volumes
// wherever w > 0: negative for GL's usual right-handed view, positive for a left-handed one.
bool KeepsHandedness(const Matrix4x4& m) {
  // s0 to s5 are the 2x2 minors of the upper two rows, c0 to c5 those of the lower two. Each
  // product pairs a minor with the one of the other two columns, and the signed sum is the
  // determinant. The identity gives 1 * 1, so true.
  auto a = [&m](int r, int c) { return m.at(r, c); };
  float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3), c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2), c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2), c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0 > 0;
}

// Whether the transform turns the shape inside out (an odd number of negative scales).
bool Mirrors(const Matrix4x4& w) {
  // The columns are the images of the three axes. Scales of (-1, 1, 1) give a triple product of
  // -1, so true; (-1, -1, 1) gives +1, a mere half turn, so false. A scale of 0 counts as not
  // mirrored.
  Vector3 x{w.at(0, 0), w.at(1, 0), w.at(2, 0)}, y{w.at(0, 1), w.at(1, 1), w.at(2, 1)},
      z{w.at(0, 2), w.at(1, 2), w.at(2, 2)};
  return Vector3::Dot(Vector3::Cross(x, y), z) < 0;
}
}  // namespace

// Needs the GL context the objects were made in. Slots that were skipped over hold zero names,
// which the glDelete calls ignore.
SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.opaqueVbo);
    glDeleteVertexArrays(1, &m.opaqueVao);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
  if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
  if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
}

// Returns false before any buffer or vertex array is made if a shader does not build. instanceVbo_
// has to exist before the first Mesh call, which ties vertex arrays to it.
bool SceneRenderer::Init() {
  if (!meshShader_.Build("mesh", kMeshVs, kMeshFs) || !quadShader_.Build("sprite", kQuadVs, kQuadFs) ||
      !particleShader_.Build("particle", kParticleVs, kParticleFs))
    return false;
  meshViewProj_ = meshShader_.Uniform("uViewProj");
  meshLightDir_ = meshShader_.Uniform("uLightDir");
  meshLightColor_ = meshShader_.Uniform("uLightColor");
  meshAmbient_ = meshShader_.Uniform("uAmbient");
  particleViewProj_ = particleShader_.Uniform("uViewProj");
  quadMvp_ = quadShader_.Uniform("uMvp");
  quadUv_ = quadShader_.Uniform("uUv");
  quadColor_ = quadShader_.Uniform("uColor");
  // The sprites' one texture unit never changes.
  quadShader_.Use();
  glUniform1i(quadShader_.Uniform("uTex"), 0);
  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  static_assert(kParticleFloats == 3 + 2 + 4);
  SetFloatLayout({3, 2, 4});
  particleVertices_.reserve(6 * kParticleFloats * 512);
  glGenBuffers(1, &instanceVbo_);
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &quadVao_);
  glBindVertexArray(quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  SetFloatLayout({2});
  glBindVertexArray(0);
  return true;
}

// Slots come in groups of kDetailLevels: mesh 5 at level 2 is slot 5 * 3 + 2 = 17, which Mesh
// takes apart again with / and %. viewProj_ and pixelsPerUnit_ must already be those of the camera
// in hand.
size_t SceneRenderer::MeshSlot(const DrawRecord& r, const MeshTable& table) const {
  const MeshDesc& desc = table.desc(r.mesh);
  int level = 0;
  if (float radius = CurveRadius(desc); radius > 0) {
    const Matrix4x4& w = r.world;
    float scale = 0;
    for (int c = 0; c < 3; ++c) scale = std::max(scale, Vector3{w.at(0, c), w.at(1, c), w.at(2, c)}.magnitude());
    // Clip w grows with the distance along the view (1 for an orthographic camera).
    const Matrix4x4& vp = viewProj_;
    float clipW = vp.at(3, 0) * w.at(0, 3) + vp.at(3, 1) * w.at(1, 3) + vp.at(3, 2) * w.at(2, 3) + vp.at(3, 3);
    // A centre at or behind the camera has no usable distance and keeps full detail. With radius
    // 0.5, scale 2, 800 pixels per unit and w = 80 the curve is 10 pixels; of a full 32 segments,
    // 16 stray 0.19 pixels but 8 stray 0.76, so the level is 1.
    if (clipW > 1e-4f) level = DetailLevel(desc, radius * scale * pixelsPerUnit_ / clipW);
  }
  return static_cast<size_t>(r.mesh) * kDetailLevels + static_cast<size_t>(level);
}

SceneRenderer::MeshGpu& SceneRenderer::Mesh(size_t slot, const MeshTable& table) {
  // Growing may move the entries, so a returned reference must not be kept over another call;
  // runs_ and opaqueOrder_ hold slot numbers instead.
  if (slot >= meshes_.size()) meshes_.resize(slot + 1);
  MeshGpu& m = meshes_[slot];
  if (m.vao) return m;
  // A new shape: built once, then shared by every renderer that describes it the same way.
  MeshGeometry geometry;
  m.desc = AtDetail(table.desc(static_cast<MeshHandle>(slot / kDetailLevels)), static_cast<int>(slot % kDetailLevels));
  m.closed = IsClosed(m.desc.shape);
  BuildMesh(m.desc, geometry);
  m.count = static_cast<GLsizei>(geometry.indices.size());
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  SetFloatLayout({3, 3});
  glGenBuffers(1, &m.ibo);
  // The index buffer's binding belongs to the bound vertex array, unlike that of GL_ARRAY_BUFFER,
  // so each of the two arrays has to bind it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint16_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  SetInstanceLayout(sizeof(Instance), 0);
  // The same vertices again, their instances from the mesh's own buffer.
  glGenVertexArrays(1, &m.opaqueVao);
  glBindVertexArray(m.opaqueVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  SetFloatLayout({3, 3});
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glGenBuffers(1, &m.opaqueVbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.opaqueVbo);
  SetInstanceLayout(sizeof(Instance), 0);
  // New GL state was bound while building; leave no vertex array bound for the caller.
  glBindVertexArray(0);
  m.opaque.reserve(64);
  return m;
}

// Draws the instances as Prepare sorted them: those before mirroredFrom with one winding, the rest
// with the other. Out of 10 with mirroredFrom at 8, one call draws 8 and the next 2.
void SceneRenderer::DrawOpaque(MeshGpu& m, GLenum front, GLenum mirroredFront) {
  const size_t count = m.opaque.size();
  if (count == 0) return;
  glBindVertexArray(m.opaqueVao);
  // sent is a copy of what the buffer holds, so an unchanged batch skips the upload. The bytes
  // compared include the depth from the camera, so a camera move that alters it sends the batch
  // again.
  if (m.sent.size() != count || std::memcmp(m.sent.data(), m.opaque.data(), count * sizeof(Instance)) != 0) {
    glBindBuffer(GL_ARRAY_BUFFER, m.opaqueVbo);
    // New storage each time, so that a frame still being drawn keeps the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), m.opaque.data(), GL_DYNAMIC_DRAW);
    m.sent.assign(m.opaque.begin(), m.opaque.end());
  }
  if (m.mirroredFrom > 0) {
    glFrontFace(front);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(m.mirroredFrom));
    ++drawCalls_;
  }
  if (m.mirroredFrom < count) {
    // Mirrored instances are few: the attributes point at them for this one call.
    glBindBuffer(GL_ARRAY_BUFFER, m.opaqueVbo);
    if (m.mirroredFrom > 0) SetInstanceLayout(sizeof(Instance), m.mirroredFrom * sizeof(Instance));
    glFrontFace(mirroredFront);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count - m.mirroredFrom));
    ++drawCalls_;
    // The vertex array keeps its pointers, so without this the next draw would start at the
    // mirrored instances.
    if (m.mirroredFrom > 0) SetInstanceLayout(sizeof(Instance), 0);
  }
}

void SceneRenderer::DrawInstances(MeshGpu& mesh, const Instance* data, size_t count) {
  if (count == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  size_t bytes = count * sizeof(Instance);
  // At least doubled when too small, and not shrunk: 9600 bytes asked to hold 9696 become 19200.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // Orphaning lets the driver keep the previous batch while this one is written.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  glBindVertexArray(mesh.vao);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  ++drawCalls_;
}

// Takes the camera's records from camera.first on, which must lie in the order opaque,
// transparent, billboards. What it leaves in the members is for the next Submit; preparing another
// camera before that replaces it.
void SceneRenderer::Prepare(const SceneRenderList& list, const CameraView& camera, const MeshTable& meshes,
                            const TextureTable& textures, float screenHeight) {
  viewProj_ = camera.viewProj;
  // The clip-space y row is the camera's up axis scaled by the projection.
  const Matrix4x4& vp = viewProj_;
  // Pixels per unit where clip w is 1; half the height because the visible clip range is 2 high. A
  // row of length 0.2 on a screen 1000 high gives 100.
  pixelsPerUnit_ = Vector3{vp.at(1, 0), vp.at(1, 1), vp.at(1, 2)}.magnitude() * screenHeight * 0.5f;
  for (auto& m : meshes_) m.opaque.clear();
  transparentInstances_.clear();
  runs_.clear();
  billboards_.clear();
  const DrawRecord* records = list.records().data() + camera.first;
  auto instanceOf = [&camera](const DrawRecord& r) {
    Instance inst;
    CopyMatrix(r.world, inst.model);
    inst.color[0] = r.color.r, inst.color[1] = r.color.g, inst.color[2] = r.color.b, inst.color[3] = r.color.a;
    inst.params[0] = r.unlit ? 1.0f : 0.0f;
    inst.params[1] = Vector3::Dot(r.world.MultiplyPoint({}) - camera.position, camera.forward);
    inst.params[2] = Mirrors(r.world) ? 1.0f : 0.0f;
    // Given a fixed value because DrawOpaque compares whole instances byte by byte.
    inst.params[3] = 0;
    return inst;
  };
  // Two pixels past the view's edges, so that rounding never leaves a border uncovered.
  const float margin = 4.0f / std::max(1.0f, screenHeight);
  coversView_ = false;
  for (size_t i = 0; i < camera.opaque; ++i) {
    const DrawRecord& r = records[i];
    Mesh(MeshSlot(r, meshes), meshes).opaque.push_back(instanceOf(r));
    if (!coversView_)
      coversView_ = ShapeCoversView(meshes.desc(r.mesh), r.world, viewProj_, camera.position, camera.forward, margin);
  }
  // Front to back, so that hidden pixels fail the depth test before they are shaded: within a
  // batch, and batches by their nearest instance. Mirrored instances come last in their batch.
  opaqueOrder_.clear();
  for (size_t k = 0; k < meshes_.size(); ++k) {
    auto& batch = meshes_[k].opaque;
    if (batch.empty()) continue;
    std::sort(batch.begin(), batch.end(), [](const Instance& a, const Instance& b) {
      return a.params[2] != b.params[2] ? a.params[2] < b.params[2] : a.params[1] < b.params[1];
    });
    auto mirrored = std::find_if(batch.begin(), batch.end(), [](const Instance& i) { return i.params[2] > 0; });
    meshes_[k].mirroredFrom = static_cast<size_t>(mirrored - batch.begin());
    float nearest = batch.front().params[1];
    // The front is the nearest unmirrored instance if there is one, so the first mirrored one has
    // to be compared as well: depths 7 and 9 with mirrored 3 and 12 give 3.
    if (mirrored != batch.end()) nearest = std::min(nearest, mirrored->params[1]);
    opaqueOrder_.push_back({nearest, k});
  }
  std::sort(opaqueOrder_.begin(), opaqueOrder_.end());
  // Transparent meshes come back to front; runs of one mesh still go out as one instanced call.
  for (size_t i = camera.opaque; i < camera.opaque + camera.transparent; ++i) {
    const DrawRecord& r = records[i];
    size_t slot = MeshSlot(r, meshes);
    Mesh(slot, meshes);
    // Slots A, A, B, A become runs of 2, 1 and 1; joining the last A to the first two would break
    // the order that blending needs. Two levels of one mesh are different slots and split a run
    // too.
    if (runs_.empty() || runs_.back().mesh != slot) runs_.push_back({slot, transparentInstances_.size(), 0});
    transparentInstances_.push_back(instanceOf(r));
    ++runs_.back().count;
  }
  size_t end = camera.opaque + camera.transparent + camera.billboards;
  for (size_t i = camera.opaque + camera.transparent; i < end; ++i) AddBillboard(records[i], textures);
  PrepareParticles(list, camera);
}

void SceneRenderer::PrepareParticles(const SceneRenderList& list, const CameraView& camera) {
  particleVertices_.clear();
  for (const ParticleRecord& p : list.particles()) {
    // Half the size along the camera's own axes, so that the quad faces the camera.
    Vector3 r = camera.right * (p.size * 0.5f), u = camera.up * (p.size * 0.5f);
    const Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u};
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int k : {0, 1, 2, 0, 2, 3}) {
      const float v[kParticleFloats] = {corners[k].x, corners[k].y, corners[k].z, uv[k][0], uv[k][1],
                                        p.color.r,    p.color.g,    p.color.b,    p.color.a};
      particleVertices_.insert(particleVertices_.end(), v, v + kParticleFloats);
    }
  }
}

// Opaque meshes go first and fill the depth buffer; blended meshes, particles and billboards
// follow and are tested against it. It draws with the matrix and lists of the last Prepare.
void SceneRenderer::Submit(const SceneRenderList& list) {
  drawCalls_ = 0;
  const Vector3& l = list.lightDirection;
  meshShader_.Use();
  glUniformMatrix4fv(meshViewProj_, 1, GL_FALSE, viewProj_.m);
  glUniform3f(meshLightDir_, l.x, l.y, l.z);
  glUniform3f(meshLightColor_, list.lightColor.r, list.lightColor.g, list.lightColor.b);
  glUniform3f(meshAmbient_, list.ambient.r, list.ambient.g, list.ambient.b);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Closed shapes hide their back faces, so those are culled; a mirroring transform turns the
  // winding round, and one-sided planes are seen from both sides.
  // The camera's own handedness decides which screen winding an outside face has.
  glCullFace(GL_BACK);
  const GLenum front = KeepsHandedness(viewProj_) ? GL_CW : GL_CCW, mirroredFront = front == GL_CW ? GL_CCW : GL_CW;
  for (const auto& [depth, k] : opaqueOrder_) {
    MeshGpu& m = meshes_[k];
    if (m.closed) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    DrawOpaque(m, front, mirroredFront);
  }
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested but no longer written, so blended surfaces are hidden by opaque ones but
  // not by each other.
  glDepthMask(GL_FALSE);
  for (const Run& r : runs_) DrawInstances(meshes_[r.mesh], transparentInstances_.data() + r.first, r.count);

  if (!particleVertices_.empty()) {
    particleShader_.Use();
    glUniformMatrix4fv(particleViewProj_, 1, GL_FALSE, viewProj_.m);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    size_t bytes = particleVertices_.size() * sizeof(float);
    if (bytes > particleCapacity_) particleCapacity_ = std::max(bytes, particleCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), particleVertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / kParticleFloats));
    ++drawCalls_;
  }

  if (!billboards_.empty()) {
    quadShader_.Use();
    glBindVertexArray(quadVao_);
    glActiveTexture(GL_TEXTURE0);
    for (const Billboard& b : billboards_) {
      if (!b.texture) continue;
      glUniformMatrix4fv(quadMvp_, 1, GL_FALSE, b.mvp);
      glUniform4f(quadUv_, b.uv[0], b.uv[1], b.uv[2], b.uv[3]);
      glUniform4f(quadColor_, b.color.r, b.color.g, b.color.b, b.color.a);
      glBindTexture(GL_TEXTURE_2D, b.texture);
      glDrawArrays(GL_TRIANGLES, 0, 6);
      ++drawCalls_;
    }
  }
  // glClear obeys the depth mask, so without this a later clear would leave the depth buffer as it
  // was.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void SceneRenderer::AddBillboard(const DrawRecord& r, const TextureTable& textures) {
  Billboard b;
  Vector3 size{r.quadSize.x, r.quadSize.y, 1};
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  b.color = r.color;
  if (r.kind == DrawKind::Text) {
    TextLayout layout;
    layout.pixelSize = 64;
    const TextImage& img = texts_.Get(r.sourceId, r.version, r.text, layout);
    b.texture = img.texture;
    if (!img.texture) return;
    // The text is laid out at 64 pixels to quadSize.y units, and quadSize.x plays no part. With
    // quadSize.y at 0.5, an image 200 wide and 80 high becomes 0.625 high and 1.5625 wide.
    float h = r.quadSize.y * static_cast<float>(img.height) / 64.0f;
    size = {h * static_cast<float>(img.width) / static_cast<float>(img.height), h, 1};
  } else {
    b.texture = textures_.white().id;
    if (r.texture != TextureTable::kNone) {
      const Texture& tx = textures_.Get(r.texture, textures);
      b.texture = tx.id;
      // A placeholder need not have the size the rectangle was measured on, so it is shown whole.
      // In a texture 128 wide, srcX 32 and srcWidth 32 give u from 0.25 to 0.5.
      if (r.srcWidth > 0 && !tx.placeholder) {
        u0 = static_cast<float>(r.srcX) / static_cast<float>(tx.width);
        v0 = static_cast<float>(r.srcY) / static_cast<float>(tx.height);
        u1 = u0 + static_cast<float>(r.srcWidth) / static_cast<float>(tx.width);
        v1 = v0 + static_cast<float>(r.srcHeight) / static_cast<float>(tx.height);
      }
    }
  }
  // Read from the right: the unit quad is scaled to its size, placed by the record's world matrix,
  // then projected, so viewProj_ must be set before.
  CopyMatrix(viewProj_ * r.world * Matrix4x4::TRS({}, Quaternion::identity(), size), b.mvp);
  b.uv[0] = u0, b.uv[1] = v0, b.uv[2] = u1, b.uv[3] = v1;
  billboards_.push_back(b);
}

}  // namespace dg::render
