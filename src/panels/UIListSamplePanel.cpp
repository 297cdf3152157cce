#include "panels/UIListSamplePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "panels/AnimateList.h"
#include "panels/QxScrollView.h"
#include "panels/UIEnergyWater.h"
#include "panels/UIPageView.h"
#include "panels/UIVariableHeightItemList.h"

#include <string>

namespace game {

namespace {

constexpr const char* StoryText =
    "The caravan left the river town at dawn, its carts heavy with salt and iron.\n"
    "By noon the road climbed into the hills, where the old watchtowers stood empty.\n"
    "\n"
    "守望塔上的旗帜早已褪色，但商队仍然在每一座塔前停下，留下一点水和面包。\n"
    "Nobody remembered who had started the custom, and nobody wanted to be the first to stop it.";

constexpr int PageCount = 3;

} // namespace

void UIListSamplePanel::OnPanelStart() {
    if (QxScrollView* view = rows.Get()) {
        view->Reposition();
        view->SetContent(1000, [](engine::Transform& row, int index) {
            if (auto* label = row.GetGameObject().GetComponentInChildren<engine::UILabel>())
                label->SetText("Row " + std::to_string(index + 1));
        });
    }
    if (QxScrollView* view = story.Get()) PanelBase::SetScrollLabel(view, StoryText);
    if (UIExpandableItem* item = openItem.Get()) item->OnClickItem(nullptr);
    if (UIEnergyWater* water = flask.Get()) water->SetValue(0.7f);
    if (AnimNumber* number = points.Get()) {
        number->SetBeginValue(0);
        number->targetValue = 1250;
        number->SetDuration(3.0f);
    }
    if (UIPageView* view = pager.Get()) {
        engine::Ref<UIListSamplePanel> self(this);
        view->onPageChanged = [self](int page) {
            if (UIListSamplePanel* panel = self.Get()) panel->ShowPage(page);
        };
        view->SetPage(PageCount - 1, 0);
        if (startPage > 0) view->GoNextPage(startPage);
    }
}

void UIListSamplePanel::ShowPage(int page) {
    shownPage_ = page;
    if (engine::UILabel* title = pageTitle.Get())
        title->SetText("Page " + std::to_string(page + 1) + " of " + std::to_string(PageCount));
    if (engine::UITexture* background = pageBackground.Get())
        background->SetMainTexture(engine::ArtLibrary::Shared().GetTexture("gui/textures/background_0" + std::to_string(page + 1) + ".png"));
    for (std::size_t i = 0; i < pageDots.size(); ++i)
        if (engine::UISprite* dot = pageDots[i].Get()) dot->SetAlpha(int(i) == page ? 1.0f : 0.35f);
}

} // namespace game
