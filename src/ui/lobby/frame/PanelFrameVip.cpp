// The lobby frame's VIP page (PanelFrameScreen, continued).

#include "ui/lobby/frame/PanelFrameScreen.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/profile/FunctionStateManager.h"

#include <algorithm>

namespace game {

namespace {

// The icon type of a VIP level's badge.
constexpr int VipIconType = 10;
// PANEL_LOGIN_BONUS: "your level", "after {0} days".
constexpr int CurrentTitle = 29;
// AfterDaysTitle has a {0} slot, filled with the day count that VipTitlesOf passes in.
constexpr int AfterDaysTitle = 30;
constexpr int TopLevel = 6;

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}

} // namespace

// Returns the captions over the two VIP blocks. Levels 1 to 5 pair the "your level" text with a
// wait for the next level: level 2 gives the current title and "after 30 days". Level 0 has no
// current title, so both captions are waits. The top level has no next title.
std::optional<PanelFrameScreen::VipTitles> PanelFrameScreen::VipTitlesOf(int level) {
    auto after = [](const char* days) { return GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, AfterDaysTitle, days); };
    const std::string current = GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, CurrentTitle);
    switch (level) {
    case 0: return VipTitles{after("3"), after("7")};
    case 1: return VipTitles{current, after("7")};
    case 2: return VipTitles{current, after("30")};
    case 3: return VipTitles{current, after("100")};
    case 4: return VipTitles{current, after("180")};
    case 5: return VipTitles{current, after("360")};
    case TopLevel: return VipTitles{current, std::nullopt};
    default: return std::nullopt;
    }
}

void PanelFrameScreen::UpdateVIPInfo() {
    const int V = FunctionStateManager::Instance().VipLevel;
    // Level 0 has no block of its own: it shows the names and comments of levels 1 and 2, as level
    // 1 does, and only the titles tell the two apart.
    const int L = V == 0 ? 1 : V;
    if (gpVipInfo.size() > 1)
        if (engine::GameObject* next = gpVipInfo[1].gpSelf.Get()) next->SetActive(V != TopLevel);
    if (engine::GameObject* button = BtnVip.Get()) SetButtonText(button, FunctionStateManager::GetVipName(V));
    if (engine::UILabel* days = lbVipDay.Get()) days->GetGameObject().SetActive(false);
    // Badge icons are numbered one above the level, so level 0 uses icon 1.
    SetUIIcon(spVipIcon.Get(), VipIconType, V + 1);

    const int last = ClientPrefs::LastVipLevel();
    if (last != V) {
        engine::GameObject* effect = fxVipLvUp.Get();
        // The first run only learns the level: nothing to celebrate yet.
        if (last >= 0 && !(effect && effect->ActiveSelf())) {
            // Icon V is the badge one level below V. It covers the V + 1 set above until
            // coVipLevelUp puts the new badge on: at level 3 the page shows icon 3 first, then
            // icon 4.
            SetUIIcon(spVipIcon.Get(), VipIconType, std::max(0, V));
            SetUIIcon(spVipLvUpIconBefore.Get(), VipIconType, std::max(0, V));
            SetUIIcon(spVipLvUpIconAfter.Get(), VipIconType, std::max(0, V + 1));
            GetWorker() + RoutinePtr(coVipLevelUp(V));
        }
        // Stored at once, before the delayed effect runs, so that another refresh during the delay
        // finds no change and starts no second effect.
        ClientPrefs::SetLastVipLevel(V);
    }

    // A level without titles leaves both captions as they were.
    if (const std::optional<VipTitles> titles = VipTitlesOf(V)) {
        if (!gpVipInfo.empty()) SetText(gpVipInfo[0].lbVIPTitle, titles->current);
        if (gpVipInfo.size() > 1 && titles->next) SetText(gpVipInfo[1].lbVIPTitle, *titles->next);
    }
    for (std::size_t g = 0; g < gpVipInfo.size() && g < 2; ++g) {
        const int level = L + int(g);
        SetText(gpVipInfo[g].lbVIPName, FunctionStateManager::GetVipName(level));
        SetUIIcon(gpVipInfo[g].spVIPIcon.Get(), VipIconType, level + 1);
    }
    if (gpVipInfo.size() < 2) return;
    const auto& now = gpVipInfo[0].lbVIPComment;
    const auto& next = gpVipInfo[1].lbVIPComment;
    if (now.size() != next.size())
        Log::Error("VIP now and next group lenth is not match.\n Now: {0}, Next: {1}.", now.size(), next.size());
    // Runs to the shorter of the two lists, so a mismatch is logged but no index leaves either
    // list.
    for (std::size_t i = 0; i < now.size() && i < next.size(); ++i) {
        SetText(now[i], FunctionStateManager::GetVipComment(L, int(i)));
        SetText(next[i], FunctionStateManager::GetVipComment(L + 1, int(i)));
    }
}

Task PanelFrameScreen::coVipLevelUp(int level) {
    co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(1.0f));
    engine::GameObject* effect = fxVipLvUp.Get();
    // Checked again after the wait, since the effect may have gone or been switched on in that
    // second.
    if (!effect || effect->ActiveSelf()) co_return;
    effect->SetActive(true);
    SetUIIcon(spVipIcon.Get(), VipIconType, level + 1);
}

} // namespace game
