/*
 * Runs the popup that describes a skill or buff in the lobby and in battle, and offers the skill
 * for sale when the opener passes a callback. OnSetActive stores the ShowSkillParam and marks the
 * panel dirty; OnPanelDirty then picks the battle or lobby page, and both end in FillCommon. The
 * page methods read _curParam untested, so they may run only after OnPanelDirty has checked it.
 * The close and buy buttons end in ClosePanelAnimation; the demonstration button does so only once
 * its log plays.
 */
#include "ui/items/PanelSkillInfo.h"

#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkillDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/templates/TemplateParts.h"
#include "player/commerce/ManagerShop.h"
#include "player/equip/ManagerSkill.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

#include <string>

namespace game {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(shown);
}
// Needed beside the template: for a reference to an object this exact overload wins, and the
// object itself is switched.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }
void Text(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* found = label.Get()) found->SetText(text);
}
} // namespace

// Kinds not listed, including ones added later, get the wide layout.
const PanelSkillInfo::Layout& PanelSkillInfo::LayoutOf(SkillShowMode mode) {
    switch (mode) {
    case SkillShowMode::Skill:
    case SkillShowMode::SideSkill:
    case SkillShowMode::SideBuff:
        return NarrowLayout;
    default:
        return WideLayout;
    }
}

const engine::TemplateParts<PanelSkillInfo>& PanelSkillInfo::Parts()
{
    // Built on the first call and shared by the template reader and MissingParts, so both see the
    // same parts.
    static const auto parts = engine::TemplateParts<PanelSkillInfo>()
                                  .Object("root", &PanelSkillInfo::root)
                                  .Objects("btnClose", &PanelSkillInfo::btnClose)
                                  .Component("spSkillIcon", &PanelSkillInfo::spSkillIcon)
                                  .Component("lbSkillName", &PanelSkillInfo::lbSkillName)
                                  .Component("lbSkillContent", &PanelSkillInfo::lbSkillContent)
                                  .Component("lbCloseHint", &PanelSkillInfo::lbCloseHint)
                                  .Component("lbDiamondCost", &PanelSkillInfo::lbDiamondCost)
                                  .Object("btnBuy", &PanelSkillInfo::btnBuy)
                                  .Component("lbSkillState", &PanelSkillInfo::lbSkillState)
                                  .Component("lbMoneyCost", &PanelSkillInfo::lbMoneyCost)
                                  .Object("btnMoneyBuy", &PanelSkillInfo::btnMoneyBuy)
                                  .Object("btnShowSkill", &PanelSkillInfo::btnShowSkill)
                                  .Component("spSkillRange", &PanelSkillInfo::spSkillRange)
                                  .Object("manualPage", &PanelSkillInfo::manualPage)
                                  .Component("blackBg", &PanelSkillInfo::blackBg)
                                  .Component("blackBgDark", &PanelSkillInfo::blackBgDark);
    return parts;
}

std::vector<std::string> PanelSkillInfo::MissingParts() const {
    return Parts().Missing(*this);
}

void PanelSkillInfo::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_MSGBOX); }

void PanelSkillInfo::OnPanelStart() { InitEventListener(); }

void PanelSkillInfo::InitEventListener() {
    for (const auto& close : btnClose)
        if (engine::GameObject* found = close.Get())
            UIEvent(*found)->onClick = [this](engine::GameObject& b) { OnBtnClose(b); };
    // Buying uses runClick, which takes a routine, because OnBtnBuy waits for the purchase; the
    // other buttons finish at once and use onClick.
    for (engine::GameObject* buy : {btnMoneyBuy.Get(), btnBuy.Get()})
        if (buy) UIEvent(*buy)->runClick = [this](engine::GameObject& b) { return RoutinePtr(OnBtnBuy(b)); };
    if (engine::GameObject* show = btnShowSkill.Get())
        UIEvent(*show)->onClick = [this](engine::GameObject& b) { OnShowSkill(b); };
}

void PanelSkillInfo::OnSetActive(bool active, const std::any& value) {
    const auto* param = std::any_cast<ShowSkillParam>(&value);
    // Closing, or a value of another type, changes nothing: the previous parameter stays stored.
    if (!active || !param) return;
    _curParam = *param;
    OpenPanelAnimation();
    // ApplyLayout uses root untested and relies on this check.
    if (root) ApplyLayout(LayoutOf(param->showType));
    MarkUIDirty();
}

void PanelSkillInfo::ApplyLayout(const Layout& layout) {
    root->GetTransform().SetLocalPosition(layout.root);
    for (engine::UISprite* background : {blackBg.Get(), blackBgDark.Get()}) {
        if (!background) continue;
        background->SetWidth(layout.backgroundWidth);
        background->SetAlpha(layout.backgroundAlpha);
    }
    if (engine::UILabel* content = lbSkillContent.Get()) content->SetWidth(layout.contentWidth);
    if (engine::UISprite* icon = spSkillIcon.Get()) icon->GetTransform().SetLocalPosition(layout.icon);
}

void PanelSkillInfo::OnPanelDirty() {
    if (!_curParam) {
        Log::Error("PanelSkillInfo _curParam is null");
        ClosePanelAnimation();
        return;
    }
    // With no controller or no current scene the lobby page is used.
    const SceneController* scenes = SceneController::Instance();
    const SceneBase* scene = scenes ? scenes->CurScene() : nullptr;
    if (scene && scene->SceneName() == SceneNameDefine::MAIN_SCENE_BATTLE)
        SetBattleSkillInfoPage();
    else
        SetLobbySkillInfoPage();
}

// The order of steps matters: the range picture has to be set or cleared before its sprite name is
// read at the end, and the text has to be in place before UpdateSkillInfoPanelSzie measures the
// label.
void PanelSkillInfo::FillCommon() {
    const ShowSkillParam& param = *_curParam;
    Text(lbSkillName, param.title);
    Text(lbSkillContent, param.content);
    const bool buff = IsBuffKind(param.showType);
    if (buff) {
        if (engine::UISprite* icon = spSkillIcon.Get())
            SetUIIcon(icon, IconDefineGameData::ICON_DEF_BATTLE_BUFF, param.ID);
        // Clears what an earlier skill left, as the popup is reused and a buff gets no range
        // picture.
        if (engine::UISprite* range = spSkillRange.Get()) range->SetSprite(nullptr, {}, {});
        Show(lbSkillState, false);
    } else {
        const SkillGameData* row = GameData::Instance().GetSkillData(param.ID);
        if (!row) Log::Warn("the skill information shows skill {0}, which has no row", param.ID);
        if (engine::UISprite* range = spSkillRange.Get()) {
            if (row)
                SetUIIcon(range, IconDefineGameData::ICON_DEF_SKILL_RANGE, row->DescriptionIcon, true);
            else
                range->SetSprite(nullptr, {}, {});
        }
        if (engine::UISprite* icon = spSkillIcon.Get()) {
            if (row)
                SetUIIcon(icon, IconDefineGameData::ICON_DEF_SKILL, row->Icon);
            else
                icon->SetSprite(nullptr, {}, {});
        }
        Text(lbSkillState, row ? std::string(row->TypeDescription) : std::string());
        Show(lbSkillState, true);
    }
    // Exactly one background is chosen: Equip, Status and BattleSkill take blackBgDark, the other
    // kinds blackBg.
    const bool dark = param.showType == SkillShowMode::Equip || param.showType == SkillShowMode::Status ||
                      param.showType == SkillShowMode::BattleSkill;
    Show(blackBgDark, dark);
    Show(blackBg, !dark);
    Text(lbCloseHint, GetUIString(param.closeType ? ReleaseToCloseString : TapToCloseString));
    Show(lbCloseHint, true);
    const engine::UISprite* range = spSkillRange.Get();
    const bool noRange = !range || range->SpriteName().empty();
    // Buff here only means "no range block": a skill without a row has had its range sprite
    // cleared and is passed as Buff too.
    UpdateSkillInfoPanelSzie(noRange || buff ? SkillShowMode::Buff : SkillShowMode::Skill);
}

void PanelSkillInfo::SetBattleSkillInfoPage() {
    Show(btnBuy, false);
    Show(btnMoneyBuy, false);
    Show(btnShowSkill, false);
    FillCommon();
}

void PanelSkillInfo::SetLobbySkillInfoPage() {
    const ShowSkillParam& param = *_curParam;
    const bool buff = IsBuffKind(param.showType);
    // Hidden first, because the popup may still show the buttons of the skill it was opened for
    // before.
    Show(btnBuy, false);
    Show(btnMoneyBuy, false);
    if (param.callBack && !buff) {
        const SingleSkill* record = ManagerSkill::Instance().GetItem(param.ID);
        const SingleShopItemInfo* item = ManagerShop::Instance().GetItemBySkill(param.ID);
        // Both buttons can show together. With a gold price of 0 and a money price of 500, only
        // btnMoneyBuy appears, labelled 500. A skill with no record, no shop item or a set State
        // shows neither.
        if (record && item && !record->State) {
            if (item->nGoldPrice() > 0) {
                Text(lbDiamondCost, std::to_string(item->nGoldPrice()));
                Show(btnBuy, true);
            }
            if (item->nMoneyPrice() > 0) {
                Text(lbMoneyCost, std::to_string(item->nMoneyPrice()));
                Show(btnMoneyBuy, true);
            }
        }
    }
    const SkillGameData* row = buff ? nullptr : GameData::Instance().GetSkillData(param.ID);
    // Uses the column that also picks the range picture, so a skill whose value there is 0 gets no
    // demonstration button.
    Show(btnShowSkill, row && row->DescriptionIcon != 0);
    FillCommon();
}

void PanelSkillInfo::UpdateSkillInfoPanelSzie(SkillShowMode mode) {
    engine::GameObject* block = manualPage.Get();
    if (!block) return;
    if (const engine::UILabel* content = lbSkillContent.Get()) {
        // Puts the block under the text: with the label at y 120 and 60 high, the block goes to 60
        // minus RangeGap. The label's local y is used as the block's, which fits only while both
        // share a parent space.
        const int y = static_cast<int>(content->GetTransform().LocalPosition().y) - content->Height() - RangeGap;
        const glm::vec3 at = block->GetTransform().LocalPosition();
        block->GetTransform().SetLocalPosition({at.x, static_cast<float>(y), 0.0f});
    }
    block->SetActive(mode != SkillShowMode::Buff);
}

Task PanelSkillInfo::OnBtnBuy(engine::GameObject& button) {
    if (_curParam && _curParam->callBack) {
        // The callback may replace the parameter (a new opening): keep a copy.
        const ShowSkillCallback callBack = _curParam->callBack;
        RoutinePtr purchase;
        // The pressed button decides the currency. If the callback returns no routine, the popup
        // closes at once.
        if (&button == btnBuy.Get())
            purchase = callBack(MsgboxAck::GoldBuy);
        else if (&button == btnMoneyBuy.Get())
            purchase = callBack(MsgboxAck::MoneyBuy);
        // Waits for the purchase to end before the popup closes.
        if (purchase) co_yield purchase;
    }
    ClosePanelAnimation();
}

void PanelSkillInfo::OnShowSkill(engine::GameObject&) {
    if (!_curParam) return;
    // The log is named by originID, not ID: an originID of 1203 asks for the log "1203".
    const std::string name = std::to_string(_curParam->originID);
    // Without the built-in log nothing changes: the popup stays open and no
    // return target is stored.
    if (!ReplayBattleLauncher::Instance().PlayBattleLog(name, DemonstrationTeam)) {
        Log::Warn("skill {0} has no demonstration log \"{1}\"", _curParam->ID, name);
        return;
    }
    // 0 counts as a target here; a negative openHeroID leaves an earlier target in place.
    if (_curParam->openHeroID >= 0) ManagerReplay::Instance().returnToHeroStatus = _curParam->openHeroID;
    ClosePanelAnimation();
}

void PanelSkillInfo::OnBtnClose(engine::GameObject&) { ClosePanelAnimation(); }

void PanelSkillInfo::CloseWithAnimation() { ClosePanelAnimation(); }

void PanelSkillInfo::onPanelTutorial(const std::vector<int>& parm) {
    // Only a first value of 1 closes the popup; emptiness is tested before parm[0] is read.
    if (!parm.empty() && parm[0] == 1) ClosePanelAnimation();
}

void PanelSkillInfo::OnPanelDisable() {
    PanelManager* panels = PanelManager::Instance();
    // A battle screen that is still active is marked to redraw when the popup goes.
    if (PanelBase* hud = panels ? panels->GetPanel("Panel_battle_main") : nullptr; hud && hud->IsActive())
        hud->MarkUIDirty();
    // The range block stays hidden until the next FillCommon decides on it again.
    Show(manualPage, false);
}

} // namespace game
