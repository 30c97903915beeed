/*
 * Opens a screen by loading or showing it, placing it among its siblings, passing the parameters
 * to Init and listing it under its layer. LoadedUI keeps a closed screen for its next opening,
 * while OpenedUI holds the openings still in force. The layer's number indexes both OpenedUI and
 * UILayerParents, which Awake fills, so no screen can be opened before that.
 */
#include "ui/canvas_manager.h"

#include "engine/log.h"
#include "engine/widgets/layout.h"
#include "services/static_class.h"

namespace fb {

void SetStretchAll(Object& rect) {
  rect.SetScale(1);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({0, 0}, {0, 0});
}

void CanvasManager::Init(const std::string& firstOpenUI, const UIParams& initParams,
                         const std::string& uiDataPath) {
  UIPath = uiDataPath;
  OpenUI(firstOpenUI, initParams, kOnTop);
}

void CanvasManager::OpenUI(const std::string& name, const UIParams& initParams, int overrideChildIndex) {
  const bool first = !LoadedUI.contains(name);
  BaseUIMenu* ui = first ? Load(name) : LoadedUI.at(name).get();
  if (!ui) return;
  if (!first) ui->object().Show();

  if (overrideChildIndex == kOnTop) {
    ui->object().SetAsLastSibling();
  } else {
    first ? log::Debug("OverrideIndex {}", overrideChildIndex) : log::Debug("OverrideIndex");
    ui->object().SetSiblingIndex(overrideChildIndex);
  }
  ui->Init(initParams);
  ui->UIID = name;
  OpenedUI[static_cast<int>(ui->UILayer)].push_back(ui);
}

void CanvasManager::CloseUI(BaseUIMenu& ui) {
  std::vector<Ref<BaseUIMenu>>& opened = OpenedUI[static_cast<int>(ui.UILayer)];
  const auto entry = std::ranges::find(opened, &ui);
  if (entry == opened.end()) return log::Error("No Opened UI Name {}", ui.UIID);
  opened.erase(entry);  // first, since closing may open another screen
  ui.Close();
}

void CanvasManager::CloseUI(const std::string& name) {
  for (const auto& opened : OpenedUI) {
    for (BaseUIMenu* ui : opened) {
      // The first match is closed, with Menu searched before Popup and Top. The return ends the
      // walk at once, because CloseUI erases from the list being walked.
      if (ui && ui->UIID == name) return CloseUI(*ui);
    }
  }
  log::Error("No Opened UI Name {}", name);
}

void CanvasManager::Validate(Checker& check) const { check.Has<CanvasScaler>(object()); }

void CanvasManager::Awake() {
  Object& layers = object().AddChild("UI");
  SetStretchAll(layers);
  SetCanvasScaler();
  // The order must be that of the enum, since a layer's lists and parent are found by its number.
  for (UILayer layer : {UILayer::Menu, UILayer::Popup, UILayer::Top}) {
    SetStretchAll(*UILayerParents.emplace_back(&layers.AddChild(std::string(EnumName(layer)))));
    OpenedUI.emplace_back();
  }
  if (dontDestroyOnLoad && Ins) return object().Destroy();
  Ins = this;
}

void CanvasManager::SetCanvasScaler() {
  const bool landscape = scene().view().aspect() > 1;
  const bool tablet = StaticClass::GetCurDeviceType() == DeviceType::Tablet;
  // Gives 1 to a landscape phone or a portrait tablet and 0 to the other two: 1920x1080 is
  // landscape and Normal, so 1; 1024x768 is landscape and Tablet, so 0.
  Get<CanvasScaler>()->SetMatchWidthOrHeight(landscape != tablet ? 1 : 0);
}

BaseUIMenu* CanvasManager::Load(const std::string& name) {
  // The layer is not known until the template has been read; all three have the same rectangle.
  Object* screen = scene().Load(UIPath + name, *UILayerParents.front());
  if (!screen) return nullptr;
  BaseUIMenu* ui = screen->Get<BaseUIMenu>();
  if (!ui) {
    log::Error("{}{}: the root has no BaseUIMenu", UIPath, name);
    screen->Destroy();
    return nullptr;
  }
  screen->SetParent(*UILayerParents[static_cast<int>(ui->UILayer)], false);
  // Only a usable screen is recorded, so a name that failed is tried again at its next opening.
  return LoadedUI[name] = ui;
}

}  // namespace fb
