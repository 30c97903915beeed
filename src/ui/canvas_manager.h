#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/base_ui_menu.h"
#include "ui/ui_config.h"

namespace fb {

/// Opens and closes screens by name, on three layers. A screen is loaded at its first opening and then kept.
class CanvasManager : public Component {
 public:
  static inline Ref<CanvasManager> Ins;
  /// As a child index: over all others of the layer.
  static constexpr int kOnTop = 99;

  /// Keeps the first manager and destroys a later one.
  bool dontDestroyOnLoad = false;

  void Init(const std::string& firstOpenUI, const UIParams& initParams,
            const std::string& uiDataPath = "UI/");
  /// A name without a usable template logs an error and opens nothing.
  void OpenUI(const std::string& name, const UIParams& initParams = {}, int overrideChildIndex = kOnTop);
  void CloseUI(BaseUIMenu& ui);
  void CloseUI(const std::string& name);

  /// Every screen loaded so far, shown or not.
  const std::map<std::string, Ref<BaseUIMenu>>& loaded() const { return LoadedUI; }

  void Validate(Checker& check) const override;
  void Awake() override;

  COMPONENT(CanvasManager, Component, dontDestroyOnLoad)

 private:
  void SetCanvasScaler();
  BaseUIMenu* Load(const std::string& name);

  std::map<std::string, Ref<BaseUIMenu>> LoadedUI;
  /// By layer; a screen stands here once for each opening that CloseUI has not undone.
  std::vector<std::vector<Ref<BaseUIMenu>>> OpenedUI;
  std::vector<Ref<Object>> UILayerParents;
  std::string UIPath = "UI/";
};

/// Makes the object fill its parent.
void SetStretchAll(Object& rect);

}  // namespace fb
