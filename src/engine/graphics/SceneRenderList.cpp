// Building each frame's draw records per camera: depth order, opaque, transparent, sprites, texts.
#include "engine/graphics/SceneRenderList.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace dg {

// Turns the render world's live components into flat records once per frame. Build copies the
// light, sorts the active cameras by depth and lets AddCamera append one continuous run of records
// for each, so an object is recorded again for every camera. Meshes and images go through the
// shared tables, which leaves only handles in the records. Particles are gathered once, after the
// cameras, and belong to no single view.
SceneRenderList::SceneRenderList(Engine& engine)
    : world_(engine.Service<RenderWorld>()),
      meshes_(engine.Service<MeshTable>()),
      textures_(engine.Service<TextureTable>()) {
  cameraOrder_.reserve(8);
  cameras_.reserve(8);
  records_.reserve(256);
  particles_.reserve(256);
}

void SceneRenderList::Build(Vector2 screenSize) {
  lightDirection = world_.lightDirection.normalized();
  lightColor = world_.lightColor;
  ambient = world_.ambient;
  // Clearing keeps the capacity, so later frames reuse the same memory.
  cameras_.clear();
  records_.clear();
  particles_.clear();

  cameraOrder_.clear();
  for (const Camera* c : world_.cameras())
    if (c->isActiveAndEnabled()) cameraOrder_.push_back(c);
  // Few cameras: an insertion sort keeps equal depths in creation order without a buffer.
  for (size_t i = 1; i < cameraOrder_.size(); ++i)
    for (size_t j = i; j > 0 && cameraOrder_[j - 1]->depth > cameraOrder_[j]->depth; --j)
      std::swap(cameraOrder_[j - 1], cameraOrder_[j]);
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  for (const Camera* c : cameraOrder_) AddCamera(*c, aspect);

  for (const ParticleSource* source : world_.particles()) source->AppendParticles(particles_);
}

// Appends this camera's records in the order opaque, transparent, billboards. The view stores a
// start index and counts, which stay valid when records_ grows and moves.
void SceneRenderList::AddCamera(const Camera& camera, float aspect) {
  const Transform* ct = camera.transform();
  CameraView view;
  view.viewProj = camera.projectionMatrix(aspect) * camera.viewMatrix();
  view.position = ct->position();
  view.forward = ct->forward();
  view.right = ct->right();
  view.up = ct->up();
  view.clearColor = camera.clearColor;
  view.backgroundColor = camera.backgroundColor;
  view.first = records_.size();
  // Depth is measured along the view direction, not as straight distance: from a camera at the
  // origin facing +z, an object at (3, 0, 4) has depth 4.
  auto depthOf = [&](const Transform* t) { return Vector3::Dot(t->position() - view.position, view.forward); };
  auto base = [&](const Component& c, DrawKind kind) {
    const Transform* t = c.transform();
    DrawRecord r;
    r.kind = kind;
    r.world = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
    r.sortKey = depthOf(t);
    r.layer = c.gameObject()->layer();
    return r;
  };

  // Opaque meshes first, in scene order (the backend batches them by mesh), transparent ones
  // after, back to front.
  for (int pass = 0; pass < 2; ++pass) {
    size_t start = records_.size();
    for (const MeshRenderer* m : world_.meshes()) {
      if (!m->isActiveAndEnabled()) continue;
      // An alpha below 1 makes a mesh transparent even when its flag is off. Both passes use this
      // same test, so a mesh lands in exactly one of them.
      bool transparent = m->material.transparent || m->material.color.a < 1;
      if (transparent != (pass == 1)) continue;
      DrawRecord r = base(*m, DrawKind::Mesh);
      r.mesh = meshes_.Intern(m->mesh);
      r.color = m->material.color;
      r.unlit = m->material.unlit;
      r.transparent = transparent;
      records_.push_back(r);
    }
    if (pass == 0) {
      view.opaque = records_.size() - start;
    } else {
      // Sorts only the records added by this pass; starting any earlier would mix in the opaque
      // ones and break the counts.
      std::sort(records_.begin() + static_cast<std::ptrdiff_t>(start), records_.end(),
                [](const DrawRecord& a, const DrawRecord& b) { return a.sortKey > b.sortKey; });
      view.transparent = records_.size() - start;
    }
  }

  // Sprites and texts share one range and one sort, so a text can be drawn between two sprites.
  size_t start = records_.size();
  for (const SpriteRenderer* s : world_.sprites()) {
    if (!s->isActiveAndEnabled()) continue;
    DrawRecord r = base(*s, DrawKind::Sprite);
    r.color = s->color;
    r.quadSize = s->size;
    r.sortingOrder = s->sortingOrder;
    r.transparent = true;
    // A resolved sprite brings its image and source rectangle, one that was named but not found
    // gets the placeholder, and one never named keeps kNone and draws as plain colour.
    if (s->sprite) {
      r.texture = textures_.Intern(s->sprite->imagePath);
      r.srcX = s->sprite->x, r.srcY = s->sprite->y;
      r.srcWidth = s->sprite->width, r.srcHeight = s->sprite->height;
    } else if (s->spriteMissing) {
      r.texture = TextureTable::kMissing;
    }
    records_.push_back(r);
  }
  for (const TextMesh* t : world_.texts()) {
    if (!t->isActiveAndEnabled() || t->text().empty()) continue;
    DrawRecord r = base(*t, DrawKind::Text);
    r.color = t->color;
    r.quadSize = {0, t->characterSize};
    r.sortingOrder = t->sortingOrder;
    r.transparent = true;
    r.sourceId = t->instanceId();
    r.version = t->version();
    r.text = t->text();
    records_.push_back(r);
  }
  // Sorting order decides first and depth only breaks ties: order 0 at depth 2 is drawn before
  // order 1 at depth 9, but within order 0 depth 9 comes before depth 2.
  std::sort(records_.begin() + static_cast<std::ptrdiff_t>(start), records_.end(),
            [](const DrawRecord& a, const DrawRecord& b) {
              return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sortKey > b.sortKey;
            });
  view.billboards = records_.size() - start;
  cameras_.push_back(view);
}

}  // namespace dg
