/*
 * Hands the component types of the screens, their popups and the UI effects to the registry,
 * grouped as effects, main panels, level select and popups. The types are template arguments, so a
 * new component needs both its header above and a place in one of these lists.
 */
#include "screens/components.h"

#include "engine/templates/registry.h"
#include "screens/gameplay_panel_controller.h"
#include "screens/level_select/select_level_panels.h"
#include "screens/loading_panel_controller.h"
#include "screens/menu_panel_controller.h"
#include "screens/popups/ad_break_popup_controller.h"
#include "screens/popups/ask_popups.h"
#include "screens/popups/lose_popups.h"
#include "screens/popups/notice_popups.h"
#include "screens/popups/pause_popoup_controller.h"
#include "screens/popups/win_popup_controller.h"
#include "ui/effects/attention_effects.h"
#include "ui/effects/button_scale_controller.h"
#include "ui/effects/curl_ef.h"
#include "ui/effects/scroll_effects.h"

namespace fb {

void RegisterScreens(Registry& registry) {
  registry.Add<PopupOpenCloseEffect, WinPopupOpenCloseEffect, ShakeEffect, NotiEffect, ExtraLevelButtonEffect,
               AutoScrollRawImageEffect, TestLoopImage, ButtonScaleController, CurlEf>();
  registry.Add<LoadingPanelController, MenuPanelController, GameplayPanelController, HintButtonController>();
  // BaseScrollPage is absent because its pure virtual methods make it abstract; the concrete page
  // stands for it here.
  registry.Add<SelectLevelPanelController, SelectLevelExtraPanel, ScrollSnapRectController,
               PageLevelController, ButtonLevelController, ScrollPageIconController>();
  registry.Add<WinPopupController, ExtraLevelPopupController, LosePopupController, ExtraLosePopupController,
               PausePopoupController, HintPopupController, WifiPopupController, AdBreakPopupController,
               NormalAskController, RewardAskPopupController>();
}

}  // namespace fb
