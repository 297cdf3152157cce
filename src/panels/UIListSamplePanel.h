#pragma once

#include "panels/PanelBase.h"

#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace game {

class AnimNumber;
class AnimateList;
class QxScrollView;
class UIEnergyWater;
class UIExpandableItem;
class UIPageView;

// The panel script of the list and pager samples (ui_sample_lists,
// ui_sample_pager): when it first starts it fills the recycled rows, the
// long text, the accordion, the energy flask, the counting number and the
// animated menu it is given, and it shows the page the pager lands on.
class UIListSamplePanel : public PanelBase {
public:
    engine::Ref<QxScrollView> rows;
    engine::Ref<QxScrollView> story;
    engine::Ref<UIExpandableItem> openItem;
    engine::Ref<UIEnergyWater> flask;
    engine::Ref<AnimNumber> points;
    engine::Ref<AnimateList> menu;
    engine::Ref<UIPageView> pager;
    engine::Ref<engine::UILabel> pageTitle;
    engine::Ref<engine::UITexture> pageBackground;
    std::vector<engine::Ref<engine::UISprite>> pageDots;
    // The page the pager slides to after it starts.
    int startPage = 1;

    // Redraws the page content for `page` (0-based).
    void ShowPage(int page);
    int ShownPage() const { return shownPage_; }

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    int shownPage_ = -1;
};

} // namespace game
