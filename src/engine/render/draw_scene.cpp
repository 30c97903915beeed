/*
 * Walks the object tree depth first and turns it into painter calls. DrawScene first collects the
 * layers that cameras claim, then runs the main pass over the rest. The drawLayers callback can
 * start another pass within one, so DrawLayers saves and restores the drawer's state. Masks work
 * by layers: the content goes into one, the shape into a second, and CutTo merges them, with
 * inStencil_ set while the shape is drawn.
 */
#include "engine/render/draw_scene.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"

namespace fb {
namespace {

/// The active component of exactly that class; far cheaper than a cast.
template <class T>
const T* Find(const Object& object) {
  for (const auto& component : object.components()) {
    if (&component->type() == &Component::TypeOf<T>() && component->active()) {
      return static_cast<const T*>(component.get());
    }
  }
  return nullptr;
}

LayerMask LayersOfCameras(const Object& object) {
  const Camera* camera = Find<Camera>(object);
  LayerMask layers = camera ? camera->cullingMask : LayerMask();
  for (const Object* child : object.children()) {
    if (child->active()) layers = layers | LayersOfCameras(*child);
  }
  return layers;
}

// An inactive object counts as empty, whatever its children hold.
bool HasAnythingOn(LayerMask layers, const Object& object) {
  const auto childHas = [layers](const Object* child) { return HasAnythingOn(layers, *child); };
  return object.active() && (layers.Has(object.layer) || std::ranges::any_of(object.children(), childHas));
}

class SceneDrawer {
 public:
  SceneDrawer(Painter& painter, const Object& root) : painter_(painter), root_(root) {}

  // The main pass runs at depth 1 and a camera's picture within it at depth 2; a third level is
  // refused, which ends the recursion. The painter's matrix and alpha are not put back, as
  // DrawGraphics sets both before each graphic.
  void DrawLayers(LayerMask layers, const Matrix& canvasMatrix) {
    if (passDepth_ > 1) return;  // a camera that sees its own picture
    const SceneDrawer outer = *this;
    const Matrix outerMatrix = std::exchange(painter_.canvasMatrix, canvasMatrix);
    ++passDepth_;
    inStencil_ = false;  // a camera's picture may itself be the shape of a mask
    layers_ = layers;
    worldMatrix_ = canvasMatrix * Compose({0, 0}, 0, Vec2(kCanvasPerWorld));
    DrawTree(root_, 1);
    --passDepth_;
    inStencil_ = outer.inStencil_;
    layers_ = outer.layers_;
    worldMatrix_ = outer.worldMatrix_;
    painter_.canvasMatrix = outerMatrix;
  }

 private:
  void DrawTree(const Object& object, float alpha) {
    if (!object.active() || (!inStencil_ && Find<Stencil>(object))) return;
    if (const CanvasGroup* group = Find<CanvasGroup>(object)) alpha *= group->alpha;
    if (alpha <= 0) return;
    // The alpha gathered so far is queued too, as the walk will have left the parents by the time
    // the overlay is drawn.
    if (!inStencil_ && overlays_ && Find<Overlay>(object)) return overlays_->push_back({&object, alpha});
    if (object.parent() == &root_) return DrawRootChild(object, alpha);
    DrawSubtree(object, alpha);
  }

  /// The object and its children, once it is known to be drawn.
  void DrawSubtree(const Object& object, float alpha) {
    const Mask* mask = inStencil_ ? nullptr : Find<Mask>(object);
    if (mask && !HasAnythingOn(layers_, object)) return;  // spares the other camera two empty layers

    const bool clips = Find<RectMask>(object);
    if (clips) {
      painter_.matrix = worldMatrix_ * object.matrix();
      painter_.PushClip(object.rect());
    }
    // Drawn before the mask's layer opens, so the mask does not cut the object's own graphic.
    if (!mask || mask->stencils || mask->showGraphic) DrawGraphics(object, alpha);
    if (mask) painter_.BeginLayer();
    for (const Object* child : object.children()) DrawTree(*child, alpha);
    if (mask) {
      // The shape is drawn at full alpha because the children already carry the fade: at 0.5 it
      // would bring them down to 0.25.
      CutTo(mask->outside, [&] { mask->stencils ? DrawStencils(*mask->stencils) : DrawGraphics(object, 1); });
    }
    if (clips) painter_.PopClip();
  }

  /// With the overlays found under it last.
  void DrawRootChild(const Object& object, float alpha) {
    std::vector<std::pair<const Object*, float>> overlays;
    auto* const outer = std::exchange(overlays_, &overlays);  // a camera's pass may be under way
    DrawSubtree(object, alpha);
    // Put back before the loop, since an overlay nested in another would otherwise grow the vector
    // being walked.
    overlays_ = outer;
    for (const auto& [overlay, overlayAlpha] : overlays) DrawSubtree(*overlay, overlayAlpha);
  }

  void DrawGraphics(const Object& object, float alpha) {
    // A shape counts whatever layer it is on.
    if (!inStencil_ && !layers_.Has(object.layer)) return;
    for (const auto& component : object.components()) {
      const auto* graphic = component->active() ? dynamic_cast<const Graphic*>(component.get()) : nullptr;
      if (!graphic) continue;
      const bool masked = !inStencil_ && graphic->maskInteraction != MaskInteraction::None;
      if (masked) painter_.BeginLayer();
      painter_.matrix = worldMatrix_ * object.matrix();
      painter_.alpha = alpha;
      graphic->Draw(painter_);
      if (masked)
        CutTo(graphic->maskInteraction == MaskInteraction::VisibleOutside, [&] { DrawStencils(root_); });
    }
  }

  // Finds the topmost stencils and draws each subtree whole. inStencil_ must be set, or DrawTree
  // would skip them.
  void DrawStencils(const Object& object) {
    if (!object.active()) return;
    if (Find<Stencil>(object)) return DrawTree(object, 1);
    for (const Object* child : object.children()) DrawStencils(*child);
  }

  /// Ends the open layer, keeping what lies inside or outside the shape that `drawShape` draws.
  template <class DrawShape>
  void CutTo(bool outside, DrawShape drawShape) {
    painter_.BeginLayer();
    inStencil_ = true;
    drawShape();
    // Plain false is enough: masks are ignored while a shape is drawn, so calls do not nest within
    // one pass.
    inStencil_ = false;
    painter_.EndLayer(outside ? Blend::KeepOutside : Blend::KeepInside);
    painter_.EndLayer();
  }

  Painter& painter_;
  const Object& root_;
  Matrix worldMatrix_{1};
  LayerMask layers_;
  int passDepth_ = 0;
  bool inStencil_ = false;
  /// Where the overlays met under the current child of the root wait their turn.
  std::vector<std::pair<const Object*, float>>* overlays_ = nullptr;
};

}  // namespace

void DrawScene(Scene& scene, Vec2i pixels, DrawList& list) {
  Painter painter(list, pixels, pixels.y / scene.view().canvasSize().y);
  SceneDrawer drawer(painter, scene.root());
  painter.drawLayers = [&](LayerMask layers) { drawer.DrawLayers(layers, Matrix(painter.matrix)); };
  painter.drawLayers(~LayersOfCameras(scene.root()));
}

}  // namespace fb
