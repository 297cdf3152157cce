/*
 * Fills and shows the detail page for one battle unit: name and owner, portrait, hit point and
 * shield bars, hero facts, skills, weapons and combat stats. The units come from the battle HUD
 * panel, which holds the current own unit and the selected enemy. SetData writes the whole page
 * and remembers the unit in HeroObj; the refresh methods and the skill clicks work from that.
 * Opening therefore means setting the data first and then switching the page on. Closing hides
 * only the page, and a hidden page is not refreshed when the panel is marked dirty.
 */
#include "ui/battle/hud/PanelBattleInfo.h"

#include "ui/items/Hero2DHandler.h"
#include "rules/ai/BaseAI.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/skills/SkillSlot.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkillDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

#include <array>

namespace game {

namespace {

constexpr engine::Color OwnPlate{0.125f, 0.304f, 0.66f, 0.878f};
constexpr engine::Color EnemyPlate{0.66f, 0.125f, 0.125f, 0.878f};

// Touches the object only when its state differs, and passes over a widget that is missing.
template <class T>
void ShowWidget(T* widget, bool show)
{
    if (widget && widget->GetGameObject().ActiveSelf() != show)
        widget->GetGameObject().SetActive(show);
}

void SetText(engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* found = label.Get())
        found->SetText(text);
}

// The bar's width; a width of 0 hides it, as a widget is never narrower
// than two units.
void SetBarWidth(engine::UISprite* bar, int width)
{
    if (!bar)
        return;
    // A negative width hides the bar as well; the height is left unchanged.
    bar->SetEnabled(width > 0);
    if (width > 0)
        bar->SetDimensions(width, bar->Height());
}

// Gives null when the HUD panel is not found, so each caller tests it.
PanelBattle* Hud()
{
    return PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
}

} // namespace

// Both bars are measured against maximum plus shield, and the shield bar spans hit points and
// shield together, so the part reaching beyond the other bar is the shield. With 50 of 100 hit
// points, 25 shield and a width of 200, the total is 125, which gives 80 for hit points and 120
// for the shield bar.
PanelBattleInfo::Bars PanelBattleInfo::BarWidths(int hp, int maxHp, int shield)
{
    if (maxHp == 0)
        return {};
    const float total = static_cast<float>(shield) + static_cast<float>(maxHp);
    Bars bars;
    // At full hit points the shield bar takes the whole width directly, without the rounding down
    // of the division.
    bars.shield = hp >= maxHp ? BarWidth
                              : static_cast<int>((static_cast<float>(hp) + static_cast<float>(shield)) / total *
                                                 static_cast<float>(BarWidth));
    bars.hp = static_cast<int>(static_cast<float>(hp) / total * static_cast<float>(BarWidth));
    return bars;
}

void PanelBattleInfo::aGroupHeroInfo::SetData(CharObject* heroObj, bool isEnemy)
{
    // Without a unit the page and HeroObj stay as they were; ShowHeroInfoPage and
    // UpdateHeroInfoPage pass null on and rely on this.
    if (!heroObj)
        return;
    HeroObj = heroObj;
    const CharObject& unit = *heroObj;
    const BattlePlayer* player = unit.GetBattlePlayer();

    // Name and owner.
    std::string name = unit.name;
    if (player && unit.isHero()) {
        // Players name themselves and their guilds: their text is never markup.
        name = engine::TextMarkup::Escape(player->playerName());
        const ManagerMatch* match = ManagerMatch::Instance();
        if (match && match->isPVEMode() && unit.isAIControl)
            if (const auto* ai = dynamic_cast<const BaseAI*>(unit.AIPlayer()); ai && !ai->Title().empty())
                name = ai->Title();
        SetText(lbGuildName, engine::TextMarkup::Escape(player->GuildName()));
        SetText(lbMasterCount, std::to_string(player->MasterCount()));
        // The count is hidden at zero and shown again for the next player who has one.
        ShowWidget(lbMasterCount.Get(), player->MasterCount() > 0);
    } else {
        // Clears what an earlier hero left behind, as one page serves different units in turn.
        SetText(lbGuildName, {});
        ShowWidget(lbMasterCount.Get(), false);
    }
    SetText(lbHeroName, name);

    // Portrait and frame; a unit without a unit row shows no earlier frame.
    if (Hero2DHandler* model = hero2DHandler.Get()) {
        model->SetHero(unit.dataID(), isEnemy, name);
        // A server player is ranked here whichever side it is on, while
        // PanelBattle::UpdateHeroFrame does so only in its enemy panel.
        if (player && (player->isPlayer() || player->isServerPlayer())) {
            model->SetRank(PlayerGlobal::GetRankGrade(player->rankScore()));
        } else {
            const MonsterGameData* row = GameData::Instance().GetMonsterData(unit.dataID());
            model->SetMinionBorder(row ? row->borderid2d : 0);
        }
    }

    // Side.
    const bool ownTeam = unit.ownTeamID() == BattleGlobal::Instance().MyPlayerTeamID();
    // Bar and plate follow this comparison of teams; isEnemy reaches only the portrait.
    if (engine::UISprite* bar = spHPBar.Get())
        bar->SetSprite(std::string(PanelBattle::Atlas) + (ownTeam ? "#battle_butn_back_slide" : "#battle_top_back_slide"));
    if (engine::UISprite* plate = spHeroOwner.Get())
        plate->SetColor(ownTeam ? OwnPlate : EnemyPlate);

    // Hit points and shield.
    const int shield = unit.shield();
    SetText(lbHP, GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, HitPointsString, std::to_string(unit.hpBase()),
                                        std::to_string(unit.maxHp())));
    SetText(lbShield, GameData::GetUIString(PanelUiDefine::PANEL_HERO_EQUIP, ShieldString, std::to_string(shield)));
    ShowWidget(lbShield.Get(), shield != 0);
    const Bars bars = BarWidths(unit.hpBase(), unit.maxHp(), shield);
    SetBarWidth(spHPBar.Get(), bars.hp);
    SetBarWidth(spShieldBar.Get(), bars.shield);

    // Hero facts; a hero of none of the four types shows no earlier type.
    if (const SingleHero* hero = ManagerHero::Instance().GetItem(unit.heroID)) {
        if (engine::GameObject* status = statusLabel.Get())
            status->SetActive(true);
        int type = 0;
        // The order sets both priority and text number: the first match at index i gives string i
        // + 2, so tank is 2 and mage 5. A hero flagged as both reads as tank.
        const std::array<std::uint32_t, 4> flags{EnumHeroTypeFlags::eTank, EnumHeroTypeFlags::eAssassin,
                                                 EnumHeroTypeFlags::eMarksman, EnumHeroTypeFlags::eMages};
        for (std::size_t i = 0; i < flags.size() && type == 0; ++i)
            if ((hero->TypeFlag & flags[i]) != 0)
                type = static_cast<int>(i) + 2;
        SetText(labelHeroType, type != 0 ? GameData::GetUIString(PanelUiDefine::PANEL_HERO, type) : std::string());
        SetText(labelHealth, GameData::Instance().GetClassString(hero->Health));
        SetText(labelOperationDifficulty, hero->OperationDifficulty);
    } else if (engine::GameObject* status = statusLabel.Get()) {
        // A unit without a hero record hides the whole block of facts, so an earlier hero's texts
        // are not seen.
        status->SetActive(false);
    }

    // Summoner skills.
    for (std::size_t k = 0; k < summonSkill.size(); ++k) {
        SkillListHandler* entry = summonSkill[k].Get();
        engine::UILabel* cd = k < lbsummonSkillCD.size() ? lbsummonSkillCD[k].Get() : nullptr;
        const auto* slot = k <= 1 ? dynamic_cast<const SkillSlot*>(unit.GetSummonerSkill(static_cast<int>(k))) : nullptr;
        if (!slot) {
            ShowWidget(entry, false);
            ShowWidget(cd, false);
            continue;
        }
        // Readiness alone counts here; unlike on the HUD's buttons, the phase of the battle plays
        // no part.
        const bool usable = slot->CanUseSkill();
        if (entry) {
            ShowWidget(entry, true);
            entry->SetInfo(slot->skillID(), usable);
        }
        if (cd) {
            ShowWidget(cd, !usable);
            cd->SetText(std::to_string(slot->cooldownTurns()));
        }
    }

    // Passive and hero skills.
    for (std::size_t i = 0; i < skillHandler.size(); ++i) {
        SkillListHandler* entry = skillHandler[i].Get();
        if (!entry)
            continue;
        // Entry 0 is the passive skill, so entries 1 to 3 map to hero skills 0 to 2. Any further
        // entry is hidden.
        if (i == 0) {
            ShowWidget(entry, unit.passiveSkillID >= 1);
            if (unit.passiveSkillID >= 1)
                entry->SetInfo(unit.passiveSkillID, true);
            continue;
        }
        const SkillSlotBase* slot = i <= 3 ? unit.GetHeroSkill(static_cast<int>(i) - 1) : nullptr;
        ShowWidget(entry, slot != nullptr);
        if (slot) {
            // Hero skills are shown as available even during a cooldown; only the summoner skills
            // above reflect one.
            entry->SetInfo(slot->skillID(), true);
            const SkillGameData* row = slot->skillData();
            entry->SetCost(row ? row->NeedMp : 0);
        }
    }

    // Weapons.
    for (std::size_t k = 0; k < weapon.size(); ++k) {
        WeaponSmallHandler* entry = weapon[k].Get();
        if (!entry)
            continue;
        // Entries beyond the unit's weapon list get id 0. Units that are not heroes have the whole
        // row hidden.
        entry->SetInfo(k < unit.equipWeapon.size() ? unit.equipWeapon[k] : 0, true);
        ShowWidget(entry, unit.isHero());
    }

    // Combat stats.
    const UnitStats& s = unit.Stats();
    // The position decides which label gets which value, so this order must match the order of
    // lbHeroInfoStatus in the template. The third value comes from the unit and not from its
    // stats.
    const std::array<int, 12> values{s.trueDamage,   s.jumpDollar, unit.moveMax(), s.attackReflect,
                                     s.physicalDamage, s.physicalResist, s.physicalPenetration, s.lifeSteal,
                                     s.magicDamage,  s.magicResist, s.magicPenetration, s.lifeRecover};
    for (std::size_t i = 0; i < lbHeroInfoStatus.size() && i < values.size(); ++i)
        SetText(lbHeroInfoStatus[i], std::to_string(values[i]));
}

void PanelBattleInfo::aGroupHeroInfo::SetActive(bool active)
{
    if (engine::GameObject* page = tfHeroInfoPage.Get(); page && page->ActiveSelf() != active)
        page->SetActive(active);
}

// Tells about the page object only, not about the panel around it. A missing page counts as not
// shown.
bool PanelBattleInfo::aGroupHeroInfo::IsShown() const
{
    const engine::GameObject* page = tfHeroInfoPage.Get();
    return page && page->ActiveSelf();
}

// The table is built at the first call and shared afterwards. Each string names a template part
// and must match it; a new field of the page stays empty until it is listed here.
const engine::TemplateParts<PanelBattleInfo>& PanelBattleInfo::Parts()
{
    using Page = aGroupHeroInfo;
    constexpr auto optional = engine::PartNeed::Optional;
    // The page's frame and its two bars are drawn by code; the rest shows
    // what the template has.
    static const auto parts = engine::TemplateParts<PanelBattleInfo>().Group(
        "heroInfoPage", &PanelBattleInfo::heroInfoPage,
        engine::TemplateParts<Page>()
            .Component("hero2DHandler", &Page::hero2DHandler, optional)
            .Object("tfHeroInfoPage", &Page::tfHeroInfoPage)
            .Object("btnHeroInfoClose", &Page::btnHeroInfoClose, optional)
            .Objects("btnLabelCollider", &Page::btnLabelCollider, optional)
            .Component("lbHeroName", &Page::lbHeroName, optional)
            .Component("spHeroOwner", &Page::spHeroOwner, optional)
            .Component("lbGuildName", &Page::lbGuildName, optional)
            .Component("lbMasterCount", &Page::lbMasterCount, optional)
            .Object("statusLabel", &Page::statusLabel, optional)
            .Component("labelHeroType", &Page::labelHeroType, optional)
            .Component("labelHealth", &Page::labelHealth, optional)
            .Component("labelOperationDifficulty", &Page::labelOperationDifficulty, optional)
            .Component("lbHP", &Page::lbHP, optional)
            .Component("lbShield", &Page::lbShield, optional)
            .Component("spHPBar", &Page::spHPBar)
            .Component("spShieldBar", &Page::spShieldBar)
            .Components("lbHeroInfoStatus", &Page::lbHeroInfoStatus, optional)
            .Components("skillHandler", &Page::skillHandler, optional)
            .Components("summonSkill", &Page::summonSkill, optional)
            .Components("lbsummonSkillCD", &Page::lbsummonSkillCD, optional)
            .Components("weapon", &Page::weapon, optional));
    return parts;
}

std::vector<std::string> PanelBattleInfo::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelBattleInfo::OnPanelAwake()
{
    InitEventListener();
}

// Runs once the panel awakes. The handlers stay on the widgets and read HeroObj at the time of the
// click, so they need no new binding when another unit is shown.
void PanelBattleInfo::InitEventListener()
{
    auto close = [this](engine::GameObject& clicked) { OnClickCloseHeroInfo(clicked); };
    if (engine::GameObject* button = heroInfoPage.btnHeroInfoClose.Get())
        UIEvent(*button)->onClick = close;
    for (engine::Ref<engine::GameObject>& area : heroInfoPage.btnLabelCollider)
        if (engine::GameObject* found = area.Get())
            UIEvent(*found)->onClick = close;
    auto details = [this](engine::GameObject& clicked) { OnLPressHeroInfoSkill(clicked); };
    for (auto* list : {&heroInfoPage.skillHandler, &heroInfoPage.summonSkill})
        for (engine::Ref<SkillListHandler>& entry : *list)
            if (SkillListHandler* found = entry.Get())
                UIEvent(*found)->onClick = details;
    // A weapon of the page opens its details, view only.
    for (engine::Ref<WeaponSmallHandler>& entry : heroInfoPage.weapon)
        if (WeaponSmallHandler* found = entry.Get())
            found->InitPressEvent();
}

// Takes 1 for the own unit and 2 for the selected one. If that unit is missing, nothing opens; any
// other number opens the page with the data it last had.
void PanelBattleInfo::SetClickHeroData(int heroInfoType)
{
    const PanelBattle* hud = Hud();
    CharObject* own = hud ? hud->CurPlayer() : nullptr;
    CharObject* enemy = hud ? hud->CurEnemy() : nullptr;
    if (heroInfoType == 2) {
        if (!enemy)
            return;
        // The selected unit can belong to the own team, so its side is compared here and not
        // assumed.
        heroInfoPage.SetData(enemy, enemy->ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID());
    } else if (heroInfoType == 1) {
        if (!own)
            return;
        heroInfoPage.SetData(own, false);
    }
    PanelManager::Instance()->SetPanelActive(PanelName, true);
    heroInfoPage.SetActive(true);
}

// Shows the own unit and closes an open skill card. Unlike SetClickHeroData it does not activate
// the panel itself, so that has to be done elsewhere.
void PanelBattleInfo::ShowHeroInfoPage()
{
    const PanelBattle* hud = Hud();
    heroInfoPage.SetData(hud ? hud->CurPlayer() : nullptr, false);
    heroInfoPage.SetActive(true);
    PanelManager* panels = PanelManager::Instance();
    if (const PanelBase* info = panels->GetPanel("Panel_SkillInfo"); info && info->IsActive())
        panels->SetPanelActive("Panel_SkillInfo", false);
}

// Stays with the own unit if the page shows it, and otherwise moves to the currently selected
// enemy. With nobody selected the page keeps its contents.
void PanelBattleInfo::UpdateHeroInfoPage()
{
    const PanelBattle* hud = Hud();
    CharObject* own = hud ? hud->CurPlayer() : nullptr;
    if (own && own == heroInfoPage.HeroObj)
        heroInfoPage.SetData(own, false);
    else
        heroInfoPage.SetData(hud ? hud->CurEnemy() : nullptr, true);
}

void PanelBattleInfo::OnPanelDirty()
{
    CharObject* shown = heroInfoPage.HeroObj;
    // A hidden page or one without a unit has nothing to refresh.
    if (!heroInfoPage.IsShown() || !shown)
        return;
    const PanelBattle* hud = Hud();
    CharObject* own = hud ? hud->CurPlayer() : nullptr;
    CharObject* enemy = hud ? hud->CurEnemy() : nullptr;
    const int myTeam = BattleGlobal::Instance().MyPlayerTeamID();
    // The own side is matched by player and not by unit: if the page shows one unit of a player
    // and the HUD's own unit is now another of the same player, the page changes over to it. An
    // enemy must be the very same unit, or the page is left alone.
    if (own && own->ownPlayerID() == shown->ownPlayerID())
        heroInfoPage.SetData(own, own->ownTeamID() != myTeam);
    else if (enemy && shown == enemy)
        heroInfoPage.SetData(enemy, enemy->ownTeamID() != myTeam);
}

ShowSkillParam PanelBattleInfo::UnitSkillParam(const CharObject& unit, int skillID)
{
    const UnitStats& s = unit.Stats();
    // Copies the unit's present values, so the numbers in the description fit this unit at this
    // moment. A stat that a description should use has to be copied here too.
    SkillAbilityStats stats;
    stats.trueDamage = s.trueDamage;
    stats.maxHp = unit.maxHp();
    stats.hpBase = unit.hpBase();
    stats.physicalDamage = s.physicalDamage;
    stats.physicalResist = s.physicalResist;
    stats.physicalPenetration = s.physicalPenetration;
    stats.magicDamage = s.magicDamage;
    stats.magicResist = s.magicResist;
    stats.magicPenetration = s.magicPenetration;
    stats.attackReflect = s.attackReflect;
    stats.shield = unit.shield();
    const GameData& data = GameData::Instance();
    ShowSkillParam param;
    param.title = data.GetSkillName(skillID);
    param.content = data.GetSkillFormatDes(skillID, &stats);
    param.ID = skillID;
    // The show type is left to the caller; OnLPressHeroInfoSkill sets it before opening the card.
    return param;
}

void PanelBattleInfo::OnLPressHeroInfoSkill(engine::GameObject& button)
{
    const CharObject* shown = heroInfoPage.HeroObj;
    const SkillListHandler* entry = button.GetComponent<SkillListHandler>();
    if (!shown || !entry)
        return;
    const GameData& data = GameData::Instance();
    // An entry whose id has no skill row opens nothing.
    if (!data.GetSkillData(entry->GetSkillID()))
        return;
    ShowSkillParam param = UnitSkillParam(*shown, entry->GetSkillID());
    param.showType = SkillShowMode::BattleSkill;
    PanelManager::Instance()->SetPanelActive(ShowSkillParam::PanelName, true, param);
    MarkUIDirty();
    if (PanelBattle* hud = Hud())
        hud->MarkUIDirty();
}

// HeroObj is kept, so opening the page without new data shows the same unit again.
void PanelBattleInfo::OnClickCloseHeroInfo(engine::GameObject&)
{
    heroInfoPage.SetActive(false);
}

} // namespace game
