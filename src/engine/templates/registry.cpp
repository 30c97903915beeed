/*
 * Maps the names written in templates to the descriptions of component classes, beginning with the
 * engine's own. Find gives null for an unknown name and leaves it to the caller to report.
 */
#include "engine/templates/registry.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mask.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/raw_image.h"
#include "engine/render/shape.h"
#include "engine/render/text.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/slicing/sliceable.h"
#include "engine/tween/sway.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace fb {

Registry::Registry() {
  Add<AudioMixer, AudioSource>();
  Add<BoxCollider, CircleCollider, PolygonCollider, Rigidbody, HingeJoint, DistanceJoint>();
  Add<Image, Shape, RawImage, Text, LineRenderer, MeshRenderer, ParticleSystem, SkeletonGraphic, Sliceable>();
  Add<CanvasGroup, Mask, RectMask, Stencil, Overlay, Camera>();
  Add<Button, Slider, ScrollView, CanvasScaler, RowLayout, Sway>();
}

const ComponentType* Registry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

// The map keeps a view of the name and the address of the type, copying neither, so both must
// outlive the registry.
void Registry::Add(const ComponentType& type) {
  // emplace leaves an existing entry as it was, so the first class keeps the name when the second
  // one throws.
  if (!types_.emplace(type.name, &type).second) {
    throw std::logic_error(std::string(type.name) + " is registered twice");
  }
}

}  // namespace fb
