#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UISprite;
}

namespace game {

class DailyBonusHandler;
class DailyBouns;
class QxScrollView;

// "PANEL_daily_bonus": the player claims the day's bonus of one daily-bonus
// group and sees the VIP levels. Group 1, the new-member bonus, is one
// scrolling list of all its days; every other group a page of 15 days, the
// page that holds the day reached. The claim is request 347; the server's
// message 91 moves the group on and marks the screen dirty.
class PanelDailyBonus final : public PanelBase {
public:
    static constexpr const char* PanelName = "PANEL_daily_bonus";
    static constexpr int NewMemberGroup = 1;
    static constexpr int PageDays = 15;
    static constexpr int MaxVipLevel = 6;
    static constexpr int DailyBonusRequest = 347;
    static constexpr int VipEmblemIcon = 10;

    struct aGroupVIPInfo {
        engine::Ref<engine::GameObject> gpSelf;
        engine::Ref<engine::UILabel> lbVIPTitle;
        engine::Ref<engine::UILabel> lbVIPName;
        engine::Ref<engine::UISprite> spVIPIcon;
        std::vector<engine::Ref<engine::UILabel>> lbVIPComment;
    };

    // The offset the top banner was moved by, for the screens that follow it.
    static inline glm::vec3 localTopAnchor{0.0f};

    // The group shown: 5 until the first showing, then the showing's value (0 without one).
    std::int32_t DailyBounsGroup = 5;

    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> btnTake;
    engine::Ref<engine::GameObject> btnLast;
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<engine::GameObject> GroupNewMember;
    engine::Ref<QxScrollView> scvNewMemberList;
    engine::Ref<engine::GameObject> Groupdaily;
    std::vector<engine::Ref<DailyBonusHandler>> btnDailyBonus;
    engine::Ref<engine::UISprite> spTitleBg;
    engine::Ref<engine::UILabel> lbTitle;
    engine::Ref<engine::UILabel> lbInfo;
    engine::Ref<engine::GameObject> BannerTop_anchor;
    engine::Ref<engine::UISprite> spVipIcon;
    engine::Ref<engine::GameObject> BtnVip;
    engine::Ref<engine::GameObject> BtnVipClose;
    engine::Ref<engine::GameObject> PageVip;
    engine::Ref<engine::UILabel> lbVipDay;
    std::array<aGroupVIPInfo, 2> gpVipInfo{};
    engine::Ref<engine::GameObject> fxVipLvUp;
    engine::Ref<engine::UISprite> spVipLvUpIconBefore;
    engine::Ref<engine::UISprite> spVipLvUpIconAfter;

    // The claim (idx -1) or a day's tap (its slot or row).
    Task TakeReward(int idx);
    void OnBack();
    // The first row of the page that holds the group's day reached.
    static int PageOffset(const DailyBouns& state);
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelDailyBonus>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void UpdateVIPInfo();
    void BindDay(engine::GameObject& object, int index);
};

} // namespace game
