#include "services/static_class.h"

#include "engine/scene/scene.h"

namespace fb {

DeviceType StaticClass::GetCurDeviceType() {
  const float aspect = Scene::Current().view().aspect();
  if (aspect > 1) {
    if (aspect >= 2) return DeviceType::Long;
    return aspect >= 1.3333334f && aspect < 1.775f ? DeviceType::Tablet : DeviceType::Normal;
  }
  if (aspect <= 0.5f) return DeviceType::Long;
  return aspect <= 0.5633803f ? DeviceType::Normal : DeviceType::Tablet;
}

}  // namespace fb
