#pragma once

#include "engine/core/Ref.h"
#include "panels/IRewardItemHandler.h"
#include "panels/PanelBase.h"

#include <optional>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIGrid;
class UILabel;
}

namespace game {

class RewardItemHandler;

// "Panel_show_reward": tells the player what a reward is: one reward on a
// single card (or an icon and title, for the daily bonus), or the content of
// a drop bundle on the cards of the bundle group. Opened with a
// `ShowRewardParam`; a tap on the close button or the backdrop closes it.
class PanelShowReward final : public PanelBase {
public:
    static constexpr const char* PanelName = ShowRewardParam::PanelName;
    enum class eShowRewardMode { Default = 0, Choice9S1 = 1, ChoiceDrop = 2 };
    // The nine-choose-one bundle is this drop, shown as a reward of type 10.
    static constexpr int Choice9S1DropID = 1001;

    std::vector<engine::Ref<RewardItemHandler>> reward9S1;
    engine::Ref<RewardItemHandler> rewardItem;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> grp9S1;
    engine::Ref<engine::GameObject> grpDefault;
    engine::Ref<engine::UIGrid> gridItem;
    engine::Ref<engine::UILabel> lb9S1Info;
    engine::Ref<engine::UILabel> lbRewardTitle;

    eShowRewardMode ShowMode() const { return _showMode; }
    const std::optional<ShowRewardParam>& CurrentParam() const { return _curParam; }
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelShowReward>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void OnBtnClose(engine::GameObject&);
    // Fills the bundle cards from a drop row; the number of cards counted for the layout.
    int FillBundle(int dropID, bool checkRecords);

    std::optional<ShowRewardParam> _curParam;
    eShowRewardMode _showMode = eShowRewardMode::Default;
};

} // namespace game
