// The preparation screen's summon skill page (two slots filled by drag from
// a paged grid of the offered skills) and its enemy and partner heroes.

#include "ui/hero/prepare/PanelHeroPrepare.h"

#include "ui/items/Hero2DHandler.h"
#include "ui/items/HeroBigHandler.h"
#include "rules/ai/BaseAI.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "battle/GameGlobal.h"
#include "battle/SceneBattle.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/EquipmentWidgets.h"
#include "panels/PanelManager.h"
#include "panels/UIPageView.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"

#include <algorithm>

namespace game {

namespace {

// Slots are numbered 0 and 1; the slot methods below refuse any other number before touching the
// hero.
constexpr int SummonSlots = 2;
// The stage whose preparation offers every skill, owned or not.
constexpr int AllSkillsStage = 2;
// The skill information box's layout of a summon skill.
constexpr SkillShowMode SkillShowType = SkillShowMode::Skill;
// The computer's units are framed by their rows' borders, offset by this.
constexpr int BorderOffset = 10000;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

// Within this screen a charType of 2 marks a hero; other units get neither a card nor a name.
bool IsHeroUnit(const CharObject& unit) { return unit.charType() == 2; }

} // namespace

// Connects the page's controls to the methods below. Click and drag-start handlers are added to
// their listeners, so a second call would make them run twice, while the page, drag and drop
// callbacks are simply assigned.
void PanelHeroPrepare::InitSkillListeners()
{
    if (engine::GameObject* next = pageSummon.btnNext.Get())
        engine::UIEventListener::Get(*next)->onClick.Add([this](engine::GameObject&) { OnClickNextPage(); });
    if (engine::GameObject* before = pageSummon.btnBefore.Get())
        engine::UIEventListener::Get(*before)->onClick.Add([this](engine::GameObject&) { OnClickBeforePage(); });
    if (UIPageView* view = pageSummon.pvSkillPage.Get())
        view->onPageChanged = [this](int page) { OnSkillPageChanged(page); };
    // The index is captured by value, as the loop variable is long gone when a click arrives.
    for (std::size_t i = 0; i < skillHandler.size(); ++i)
        if (SkillListHandler* item = skillHandler[i].Get())
            engine::UIEventListener::Get(item->GetGameObject())
                ->onClick.Add([this, i](engine::GameObject&) { OnClickSkill(static_cast<int>(i)); });
    for (std::size_t i = 0; i < pageSummon.dropSummonSkill.size(); ++i) {
        engine::UIDragDropContainer* slot = pageSummon.dropSummonSkill[i].Get();
        if (!slot)
            continue;
        // One number serves as the slot's parameter, its listener's parameter and the captured
        // value of the three callbacks, so they all mean the same slot.
        const int index = static_cast<int>(i);
        slot->parameter = index;
        engine::UIEventListener* listener = engine::UIEventListener::Get(slot->GetGameObject());
        listener->parameter = index;
        listener->onClick.Add([this, index](engine::GameObject&) { CleanSkill(index); });
        // OnDragSkill sets draggingSlot to this index only if the slot held a skill. The
        // comparison after it is therefore the test for whether there is something to carry.
        slot->onDragged = [this, index](engine::GameObject& dragged) {
            OnDragSkill(index);
            // An empty slot has nothing to carry: its drag ends at once.
            if (draggingSlot != index)
                if (auto* item = dragged.GetComponent<engine::UIDragDropItem>())
                    item->StopDragging(nullptr);
        };
        slot->onDropped = [this, index](engine::GameObject& dragged) {
            // The skill is read from the dragged object's own item, so a drag from the grid and
            // one from the other slot are handled alike.
            const SkillListHandler* item = dragged.GetComponentInChildren<SkillListHandler>(true);
            if (item)
                OnDropSkill(index, item->GetSkillID());
        };
    }
    // A drag out of the grid must clear draggingSlot, or the drop would be treated as a swap with
    // a slot left by an earlier drag.
    for (const auto& item : pageSummon.Grid_button)
        if (SkillListHandler* found = item.Get())
            engine::UIEventListener::Get(found->GetGameObject())
                ->onDragStart.Add([this](engine::GameObject&) { OnDragSkillItem(); });
}

void PanelHeroPrepare::UpdateSommonSkill()
{
    // The items are looked up once and kept. A missing slot still adds a null entry, so positions
    // go on matching the slot numbers.
    if (pageSummon.m_summonSkill.empty())
        for (const auto& slot : pageSummon.dropSummonSkill)
            pageSummon.m_summonSkill.emplace_back(slot ? slot->GetGameObject().GetComponent<SkillListHandler>() : nullptr);
    for (int i = 0; i < SummonSlots; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        // The hero's own slots are the source. No hero, or an id the ManagerSkill does not find,
        // counts as an empty slot.
        const SingleSkill* skill =
            _curHeroInfo ? ManagerSkill::Instance().GetItem(_curHeroInfo->GetSummonSkill(i)) : nullptr;
        if (slot < pageSummon.dummySkillItem.size())
            SetShown(pageSummon.dummySkillItem[slot], skill != nullptr);
        // The item of an empty slot keeps the skill it last drew, hidden or not. Its contents
        // therefore cannot tell what the slot holds; ask the hero.
        if (!skill)
            continue;
        if (slot < pageSummon.m_summonSkill.size())
            if (SkillListHandler* item = pageSummon.m_summonSkill[slot].Get())
                item->SetInfo(skill->SkillID, skill->State);
    }
}

void PanelHeroPrepare::UpdateSkillPage()
{
    const int perPage = static_cast<int>(pageSummon.Grid_button.size());
    const int offered = static_cast<int>(_skillShowList.size());
    // This is the index of the last page, not a page count. With 8 items per page, 8 skills give
    // (8 - 1) / 8 = 0 and 9 skills give 1. The test before it avoids a division by zero for an
    // empty grid.
    _maxSkillPageNum = perPage > 0 && offered > 0 ? (offered - 1) / perPage : 0;
    if (UIPageView* view = pageSummon.pvSkillPage.Get())
        view->SetPage(_maxSkillPageNum, -1);
    else
        OnSkillPageChanged(0);
}

// Draws one page of _skillShowList into the grid. UpdateSkillPage has to set _maxSkillPageNum
// first, because the arrows depend on it.
void PanelHeroPrepare::OnSkillPageChanged(int page)
{
    // On the last page the next arrow goes, on page 0 the before arrow; with a single page both
    // are hidden.
    SetShown(pageSummon.btnNext, page < _maxSkillPageNum);
    SetShown(pageSummon.btnBefore, page > 0);
    const bool everySkill = GameGlobal::StageID == AllSkillsStage;
    const std::size_t perPage = pageSummon.Grid_button.size();
    for (std::size_t k = 0; k < perPage; ++k) {
        SkillListHandler* item = pageSummon.Grid_button[k].Get();
        if (!item)
            continue;
        // A negative page is read as page 0, which keeps the unsigned index from wrapping. For
        // example, page 1 with 8 items per page and k = 2 gives skill 10.
        const std::size_t index = static_cast<std::size_t>(std::max(page, 0)) * perPage + k;
        // The last page may be only partly filled; items past the end of the list are switched
        // off.
        if (index >= _skillShowList.size()) {
            item->GetGameObject().SetActive(false);
            continue;
        }
        const SingleSkill& skill = _skillShowList[index];
        // A skill that already sits in either slot is drawn as unavailable, even on the stage that
        // offers every skill.
        const bool inSlot = _curHeroInfo && (_curHeroInfo->GetSummonSkill(0) == skill.SkillID ||
                                             _curHeroInfo->GetSummonSkill(1) == skill.SkillID);
        // Switched on again explicitly, since a shorter page may have hidden this item before.
        item->GetGameObject().SetActive(true);
        item->SetInfo(skill.SkillID, (skill.State || everySkill) && !inSlot);
    }
}

void PanelHeroPrepare::OnClickNextPage()
{
    if (UIPageView* view = pageSummon.pvSkillPage.Get())
        view->GoNextPage(-1);
}

void PanelHeroPrepare::OnClickBeforePage()
{
    if (UIPageView* view = pageSummon.pvSkillPage.Get())
        view->GoPrevPage(-1);
}

// Shared by the grid items and the slots. An id without a skill opens nothing.
void PanelHeroPrepare::ShowSkillInfo(int skillID)
{
    const SingleSkill* skill = ManagerSkill::Instance().GetItem(skillID);
    if (!skill)
        return;
    ShowSkillParam parm;
    parm.title = skill->SkillName();
    parm.content = GameData::Instance().GetSkillFormatDes(skillID, nullptr);
    parm.ID = skillID;
    parm.showType = SkillShowType;
    PanelManager::Instance()->SetPanelActive(ShowSkillParam::PanelName, true, parm);
}

void PanelHeroPrepare::OnClickSkill(int item)
{
    if (item < 0 || static_cast<std::size_t>(item) >= skillHandler.size())
        return;
    // The id comes from what the item shows at the moment, so the position needs no translation
    // into a list index.
    if (const SkillListHandler* handler = skillHandler[static_cast<std::size_t>(item)].Get())
        ShowSkillInfo(handler->GetSkillID());
}

// Leaves the slot as it is and opens the information box for the skill it holds.
void PanelHeroPrepare::CleanSkill(int slot)
{
    if (!_curHeroInfo || slot < 0 || slot >= SummonSlots)
        return;
    ShowSkillInfo(_curHeroInfo->GetSummonSkill(slot));
}

void PanelHeroPrepare::OnDragSkillItem() { draggingSlot = -1; }

void PanelHeroPrepare::OnDragSkill(int slot)
{
    // Cleared before the checks, so that a refused drag leaves -1 behind, which is what the
    // onDragged callback tests for.
    draggingSlot = -1;
    if (!_curHeroInfo || slot < 0 || slot >= SummonSlots || _curHeroInfo->GetSummonSkill(slot) == 0)
        return;
    draggingSlot = slot;
    // The slot is empty while its skill is carried.
    _curHeroInfo->SetSummonSkill(slot, 0);
    // The redraw reads the hero's slots again and so shows the emptied one.
    MarkUIDirty();
}

// Puts a skill in a slot, or swaps two slots. Say the slots hold 5 and 7 and the 5 is dragged from
// slot 0 to slot 1: the drag leaves 0 and 7, the drop moves 7 to slot 0 and writes 5 to slot 1.
// From the grid draggingSlot is -1, and the target's old skill is just replaced.
void PanelHeroPrepare::OnDropSkill(int slot, int skillID)
{
    if (!_curHeroInfo || slot < 0 || slot >= SummonSlots)
        return;
    SingleHero& hero = *_curHeroInfo;
    // One skill may not fill both slots. A skill dragged from a slot passes this test because
    // OnDragSkill has already emptied that slot.
    if (hero.GetSummonSkill(0) == skillID || hero.GetSummonSkill(1) == skillID)
        return;
    if (draggingSlot != -1 && draggingSlot != slot) {
        // The skill of the target slot moves to the slot the drag left: the
        // hero's own, not what the slot's item last drew.
        hero.SetSummonSkill(draggingSlot, hero.GetSummonSkill(slot));
        // The move is done; a later drop must not use the old source slot again.
        draggingSlot = -1;
    }
    hero.SetSummonSkill(slot, skillID);
    MarkUIDirty();
}

// Splits the battle's heroes into enemies and one partner and draws them. An enemy without a unit
// on the board falls back to the card data in _pvpParm.
void PanelHeroPrepare::UpdateHeroInfo()
{
    SceneBattle* battle = SceneBattle::Instance();
    if (!battle)
        return;
    const BattleGlobal& global = BattleGlobal::Instance();
    std::vector<CharObject*> enemies;
    const CharObject* partner = nullptr;
    for (CharObject* unit : battle->chessFactory().CharList()) {
        if (!IsHeroUnit(*unit))
            continue;
        // Another team means enemy. On the player's own team the first hero of a different player
        // becomes the partner, and further ones are ignored.
        if (unit->ownTeamID() != global.MyPlayerTeamID())
            enemies.push_back(unit);
        else if (!partner && unit->ownPlayerID() != global.MyPlayerID())
            partner = unit;
    }
    // Sorting by player id gives each enemy a fixed place whatever the order of CharList; heroes
    // of one player keep their order among themselves.
    std::stable_sort(enemies.begin(), enemies.end(), [](const CharObject* a, const CharObject* b) {
        return a->ownPlayerID() < b->ownPlayerID();
    });
    if (!enemies.empty())
        battle->UpdateCurrentEnemy(enemies.front());
    for (std::size_t i = 0; i < _enemyPlayer.size(); ++i) {
        EnemyPlayer& slot = _enemyPlayer[i];
        HeroBigHandler* card = slot.handler.Get();
        if (!card)
            continue;
        // The 2D model wins if both a unit and its widget exist. The big card is then hidden and
        // the rest of the loop, including the name label, is skipped.
        if (i < enemies.size() && UpdateHero2DHandler(enemies[i], slot.handlerModel2D.Get())) {
            card->GetGameObject().SetActive(false);
            continue;
        }
        const PanelHeroEqParm* parm = _pvpParm ? &*_pvpParm : nullptr;
        if (parm && i < parm->enemyID.size()) {
            card->GetGameObject().SetActive(true);
            // The skin and rank lists may be shorter than enemyID; a missing entry counts as 0.
            card->SetHero(parm->enemyID[i], i < parm->enemySkinIndex.size() ? parm->enemySkinIndex[i] : 0);
            card->SetRank(PlayerGlobal::GetRankGrade(i < parm->enemyRank.size() ? parm->enemyRank[i] : 0));
            card->isLock(false);
        } else {
            card->GetGameObject().SetActive(false);
        }
        if (engine::UILabel* name = slot.lbPlayerName.Get()) {
            // The name has its own length check, so an enemy with a card but no name gets a hidden
            // label.
            const bool named = parm && i < parm->enemyName.size();
            name->GetGameObject().SetActive(named);
            if (named)
                name->SetText(parm->enemyName[i]);
        }
    }
    if (partner)
        UpdateHero2DHandler(partner, _friendPlayer.Get());
}

// Returns true once the widget is filled and shown, and false without touching anything if the
// unit or widget is missing. UpdateHeroInfo uses that result to choose between the model and the
// card.
bool PanelHeroPrepare::UpdateHero2DHandler(const CharObject* unit, Hero2DHandler* widget)
{
    if (!unit || !widget)
        return false;
    const BattlePlayer* owner = unit->GetBattlePlayer();
    const bool enemy = unit->ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID();
    std::string name;
    if (IsHeroUnit(*unit)) {
        if (ManagerMatch::Instance()->isPVEMode()) {
            // In PVE a name appears only for a computer-controlled unit whose AI is a BaseAI with
            // a title. Otherwise the cast gives null or the title is empty, and the name stays
            // blank.
            const auto* ai = dynamic_cast<const BaseAI*>(unit->AIPlayer());
            if (unit->isAIControl && ai && !ai->Title().empty())
                name = ai->Title();
        } else if (owner) {
            name = owner->playerName();
        }
    }
    widget->SetHero(unit->dataID(), enemy, name);
    if (owner) {
        widget->SetWyVip(owner->isYearVip(), owner->isSuperVip(), owner->hallVip());
        // Real players are ranked by their score and are finished here; computer players and units
        // without an owner go on to the border rank.
        if (owner->isPlayer()) {
            widget->SetRank(PlayerGlobal::GetRankGrade(owner->rankScore()));
            widget->GetGameObject().SetActive(true);
            return true;
        }
    } else {
        widget->SetWyVip(false, false, 0);
    }
    const MonsterGameData* row = GameData::Instance().GetMonsterData(unit->dataID());
    // A borderid of 10003 gives rank 3; a unit without a data row gets 0.
    widget->SetRank(row ? row->borderid - BorderOffset : 0);
    widget->GetGameObject().SetActive(true);
    return true;
}

} // namespace game
