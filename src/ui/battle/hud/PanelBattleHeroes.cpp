// The hero panels of the battle HUD: the own unit's and the selected
// enemy's portrait, numbers and buff icons, and around the own panel the
// mana row, the attack-ready marks, the skill buttons and the quick-buy card.
#include "ui/battle/hud/PanelBattle.h"

#include "ui/items/Hero2DHandler.h"
#include "rules/ai/BaseAI.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "battle/GameGlobal.h"
#include "battle/SceneBattle.h"
#include "rules/skills/SkillSlot.h"
#include "core/Log.h"
#include "design/BuffDataPacket.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/SkillDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerWeapon.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "ui/battle/hud/HudWidgets.h"
#include "ui/battle/hud/PanelBattleInfo.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

using hud_widgets::ParameterOf;
using hud_widgets::Restart;
using hud_widgets::Show;

// Icon kind of the buff icons.
constexpr int BuffIconKind = 16;
// Put on a skill button after SetInfo while its skill cannot be used; SetButtonSprite adds the
// atlas name in front.
constexpr const char* EmptySkillSprite = "skill_icon_btm_0";

// An empty reference is passed over, so callers need no check for a label the panel lacks.
void SetText(engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* found = label.Get())
        found->SetText(text);
}

// A prepare panel that does not exist counts as not up. While it is up, UpdateMyHero hides the
// mana label and OnClickHero ignores clicks.
bool PrepareScreenUp()
{
    const PanelBase* prepare = PanelManager::Instance()->GetPanel("Panel_hero_prepare");
    return prepare && prepare->IsActive();
}

// Sprites are addressed as the atlas name, "#" and the sprite name. A button object without a
// sprite component is left as it is.
void SetButtonSprite(SkillListHandler& button, const char* sprite)
{
    if (auto* image = button.GetGameObject().GetComponent<engine::UISprite>())
        image->SetSprite(std::string(PanelBattle::Atlas) + "#" + sprite);
}

// Switches the listener and not the object, so a button that takes no clicks is still drawn.
void SetButtonEnabled(SkillListHandler& button, bool enabled)
{
    if (auto* events = QxEventListener::Get(button.GetGameObject()))
        events->SetEnabled(enabled);
}

bool IsHero(const CharObject& unit)
{
    return unit.isHero();
}

} // namespace

// Panel record.

void PanelBattle::aGroupHero::Clear()
{
    // Id 0 with an empty name stands for no unit; the panel object itself is not switched off
    // here.
    if (Hero2DHandler* model = hero2DHandler.Get()) {
        model->SetHero(0, false, {});
        model->SetRank(0);
    }
    // These zeros bypass labelValueDict, so the next SetLabel still compares with the value from
    // before the clear. It writes its text in any case; only the choice of animation depends on
    // that older value.
    for (engine::Ref<engine::UILabel>* label : {&lbHp, &lbPhyAtk, &lbMagAtk, &lbKillCount, &lbMana, &lbSpeed})
        SetText(*label, "0");
    if (engine::UISprite* bar = txBloodBar.Get())
        bar->SetFillAmount(0.0f);
    // Switching the icons off also makes the next unit's buffs count as newly appeared, because
    // UpdateBuffIcons plays its effect for icons it finds inactive.
    for (engine::Ref<engine::UISprite>& slot : spBuff)
        if (engine::UISprite* sprite = slot.Get())
            sprite->GetGameObject().SetActive(false);
}

// The text shows both numbers as given, while the bar is clamped: 30 of 120 fills 0.25, and 150 of
// 120 still reads "150/120" but fills 1.0. A maximum below 1 empties the bar instead of dividing
// by zero.
void PanelBattle::aGroupHero::SetHP(int cur, int max)
{
    SetText(lbHp, fmt::format("{0}/{1}", cur, max));
    if (engine::UISprite* bar = txBloodBar.Get())
        bar->SetFillAmount(max >= 1 ? std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f);
}

// Sets the lasting look of a living or dead unit. UpdateHeroStats calls it at each update, so it
// must stay free of one-time effects, which belong in PlayDeadEffect.
void PanelBattle::aGroupHero::SetAliveState(bool alive)
{
    if (Hero2DHandler* model = hero2DHandler.Get())
        model->SetAliveState(alive);
    Show(deadScar, !alive);
}

void PanelBattle::aGroupHero::SetShield(int val)
{
    SetText(lbShield, std::to_string(val));
}

// The one-time part of a death: a half-second shake of the portrait and the death effect. The
// update methods call it only when DeathShows returns true, not at each refresh of a dead unit.
void PanelBattle::aGroupHero::PlayDeadEffect()
{
    if (Hero2DHandler* model = hero2DHandler.Get())
        engine::ObjectTweens::ShakePosition(model->GetTransform(), 0.5f, glm::vec3(30.0f), 10, 90.0f, true);
    Show(deadFx, true);
}

void PanelBattle::aGroupHero::PlayBuffEffect(int index)
{
    // A negative index turns into a huge unsigned number here and then fails both range tests, so
    // it ends as a missing icon and effect.
    const auto i = static_cast<std::size_t>(index);
    engine::UISprite* sprite = i < spBuff.size() ? spBuff[i].Get() : nullptr;
    engine::GameObject* fx = i < fxBuff.size() ? fxBuff[i].Get() : nullptr;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Stops a punch still running on this icon before another starts, so that two tweens do not
    // drive the same scale.
    if (sprite)
        tweens.KillTarget(&sprite->GetTransform());
    if (!fx || !sprite)
        return;
    tweens.KillTarget(&fx->GetTransform());
    // The effect object is off while it moves to the icon's parent and position, and on again
    // afterwards, so it starts anew at the new place.
    fx->SetActive(false);
    fx->GetTransform().SetParent(sprite->GetTransform().Parent(), false);
    fx->GetTransform().SetLocalPosition(sprite->GetTransform().LocalPosition());
    fx->SetActive(true);
    engine::ObjectTweens::PunchScale(fx->GetTransform(), glm::vec3(3.0f), 0.5f, 0, 1.0f);
    engine::ObjectTweens::PunchScale(sprite->GetTransform(), glm::vec3(3.0f), 0.5f, 0, 1.0f);
}

// Grows the list on demand and fills gaps with 0: on an empty list, index 2 with buff 7 gives 0,
// 0, 7. Gaps arise when UpdateBuffIcons skips a slot that has no sprite. The index must not be
// negative.
void PanelBattle::aGroupHero::SetBuff(int index, int buffID)
{
    const auto i = static_cast<std::size_t>(index);
    if (showBuffID.size() <= i)
        showBuffID.resize(i + 1, 0);
    showBuffID[i] = buffID;
}

// Slots beyond the end of showList count as not shown, so a short or empty list hides the
// remaining icons too.
void PanelBattle::aGroupHero::HideBuff(const std::vector<bool>& showList)
{
    for (std::size_t i = 0; i < spBuff.size(); ++i) {
        engine::UISprite* sprite = spBuff[i].Get();
        if (sprite && (i >= showList.size() || !showList[i]))
            sprite->GetGameObject().SetActive(false);
    }
}

// Number labels.

void PanelBattle::SetLabel(engine::UILabel* label, int value, const char* format)
{
    // Writes the number and animates the label by the direction of change: a turn when it falls, a
    // pop when it rises or is set for the first time, nothing when it is equal. The last value of
    // each label is kept in labelValueDict under the label's address.
    if (!label)
        return;
    // The format is known only at run time, hence fmt::runtime; it must be a valid fmt string with
    // a place for one integer, or formatting throws.
    const std::string text = format ? fmt::format(fmt::runtime(format), value) : std::to_string(value);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    engine::Transform& transform = label->GetTransform();
    const auto found = labelValueDict.find(label);
    // 1 means the value fell, -1 that it rose or is the first, 0 that it is equal. From 5 to 3
    // gives 1 - 0 = 1; from 3 to 5 gives 0 - 1 = -1.
    const int change = found == labelValueDict.end() ? -1 : (found->second > value) - (found->second < value);
    // Written before the test for a change, because the format may differ while the value does
    // not: mana 3 going from "3/5" to "3/6" needs the new text but no animation.
    label->SetText(text);
    labelValueDict[label] = value;
    if (change == 0)
        return;
    // An animation still running is brought to its end first, so that its completion handler takes
    // back its turn or shift. Otherwise the pose read below would include that offset and keep it
    // as the new rest.
    tweens.CompleteTarget(&transform);
    if (change > 0) {
        // Down: one turn about the x axis, then the rotation from before.
        const glm::vec3 rest = transform.LocalEulerAngles();
        engine::ObjectTweens::Rotate(transform, rest + glm::vec3(360.0f, 0.0f, 0.0f), 0.25f)
            ->OnComplete([&transform, rest] { transform.SetLocalEulerAngles(rest); });
        return;
    }
    // Up, or the first value: pop towards the viewer, above everything.
    glm::vec3 position = transform.LocalPosition();
    transform.SetLocalPosition(position - glm::vec3(0.0f, 0.0f, 200.0f));
    label->SetDepth(label->Depth() + 9999);
    // The completion handler holds a reference and tests it, as the label may be gone by the time
    // the pop ends.
    engine::Ref<engine::UILabel> popped = label;
    engine::ObjectTweens::PunchScale(transform, glm::vec3(1.5f), 0.5f, 0, 1.0f)->OnComplete([popped] {
        if (engine::UILabel* back = popped.Get()) {
            engine::Transform& moved = back->GetTransform();
            // Shift and depth are undone by the same amounts, not by restoring stored values, so a
            // move made during the pop is kept.
            moved.SetLocalPosition(moved.LocalPosition() + glm::vec3(0.0f, 0.0f, 200.0f));
            back->SetDepth(back->Depth() - 9999);
        }
    });
}

void PanelBattle::SetLabelMoney(int val)
{
    SetLabel(lbMoney.Get(), val);
}

// The panels.

void PanelBattle::UpdateHeroFrame(aGroupHero& panel, const CharObject& unit, bool own)
{
    // The frame is the portrait with its name, rank or border, and badges; without a portrait
    // handler there is nothing to fill.
    Hero2DHandler* model = panel.hero2DHandler.Get();
    if (!model)
        return;
    const BattlePlayer* player = unit.GetBattlePlayer();
    std::string name;
    // The own unit shows its player's name even when it is no hero. In the other panel a unit that
    // is not a hero stays nameless unless the title below applies.
    if (player && (own || IsHero(unit)))
        name = player->playerName();
    // In PvE an AI-controlled unit with a titled AI goes by that title, which replaces the
    // player's name.
    if (!own && ManagerMatch::Instance() && ManagerMatch::Instance()->isPVEMode() && unit.isAIControl) {
        if (const auto* ai = dynamic_cast<const BaseAI*>(unit.AIPlayer()); ai && !ai->Title().empty())
            name = ai->Title();
    }
    // The unit in the enemy panel may be on the own team, so the side is found by comparing teams
    // and not taken from the panel.
    const bool isEnemy = !own && unit.ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID();
    model->SetHero(unit.dataID(), isEnemy, name);
    // A server player gets a rank only in the enemy panel. A unit without a rank takes the border
    // of its unit row, and without such a row the frame stays as it was.
    const bool ranked = player && (player->isPlayer() || (!own && player->isServerPlayer()));
    if (player)
        model->SetWyVip(player->isYearVip(), player->isSuperVip(), player->hallVip());
    else
        model->SetWyVip(false, false, 0);
    if (ranked) {
        model->SetRank(PlayerGlobal::GetRankGrade(player->rankScore()));
    } else if (const MonsterGameData* row = GameData::Instance().GetMonsterData(unit.dataID())) {
        model->SetMinionBorder(row->borderid2d);
    }
    // Magic invisibility shows as a half-transparent portrait. The alpha is set at each update, so
    // it returns to full once the state ends.
    if (auto* image = model->GetGameObject().GetComponent<engine::UIWidget>())
        image->SetAlpha(unit.IsMagicInvisible() ? 0.5f : 1.0f);
}

// Damage, kills and mana go through SetLabel and animate when they change; hit points, shield and
// speed are written plainly.
void PanelBattle::UpdateHeroStats(aGroupHero& panel, const CharObject& unit)
{
    const UnitStats& stats = unit.Stats();
    panel.SetHP(unit.hpBase(), unit.maxHp());
    panel.SetAliveState(!unit.isDead());
    // The attack number joins physical and true damage: 40 and 10 show as 50.
    SetLabel(panel.lbPhyAtk.Get(), stats.physicalDamage + stats.trueDamage);
    SetLabel(panel.lbMagAtk.Get(), stats.magicDamage);
    SetLabel(panel.lbKillCount.Get(), unit.Record.GetRecordData(RecordType::KillMinion));
    // The maximum becomes part of the format and SetLabel fills in the current mana: a maximum of
    // 10 gives "{0}/10", and 4 mana then reads "4/10". Only the current mana decides about the
    // animation.
    const std::string manaFormat = "{0}/" + std::to_string(unit.maxMana());
    SetLabel(panel.lbMana.Get(), unit.Mana(), manaFormat.c_str());
    panel.SetShield(unit.shield());
    SetText(panel.lbSpeed, std::to_string(unit.moveSpeed()));
}

void PanelBattle::UpdateBuffIcons(aGroupHero& panel, const CharObject& unit)
{
    // The ids are rebuilt together with the icons, so a click on a slot finds the buff drawn there
    // now.
    panel.showBuffID.clear();
    const std::size_t slots = panel.spBuff.size();
    std::vector<bool> shown(slots, false);
    // The slot count is passed along because the loop below uses each icon's index in spBuff and
    // shown without a further test; the result must not be longer than that.
    const std::vector<HudHeroPanel::BuffIcon> icons = HudHeroPanel::BuffIcons(unit.GetAllBuff(), slots);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::UISprite* sprite = panel.spBuff[i].Get();
        if (!sprite)
            continue;
        SetUIIcon(sprite, BuffIconKind, icons[i].icon);
        // The count label is optional for each slot and appears only from a count of 2 upwards.
        if (i < panel.lbBuffCount.size())
            if (engine::UILabel* count = panel.lbBuffCount[i].Get()) {
                count->SetText(std::to_string(icons[i].count));
                count->GetGameObject().SetActive(icons[i].count > 1);
            }
        shown[i] = true;
        // Read before the icon is switched on, so the effect plays only for a slot that was
        // hidden. Going from two icons to three plays it on index 2 alone; a different buff in a
        // slot already visible plays nothing.
        const bool wasHidden = !sprite->GetGameObject().ActiveSelf();
        if (wasHidden)
            panel.PlayBuffEffect(static_cast<int>(i));
        panel.SetBuff(static_cast<int>(i), icons[i].buffID);
        sprite->GetGameObject().SetActive(true);
    }
    // Hides what the loop did not mark: slots beyond the icon list, left over from earlier buffs
    // or from another unit.
    panel.HideBuff(shown);
}

void PanelBattle::UpdateEnemyHero()
{
    const SceneBattle* scene = SceneBattle::Instance();
    _curEnemy = scene ? scene->CurrentEnemyUnit() : nullptr;
    if (!_curEnemy) {
        // With no unit selected the panel is emptied and not hidden, and the buff and death steps
        // are left out.
        enemyHeroInfo.Clear();
        return;
    }
    const CharObject& unit = *_curEnemy;
    UpdateHeroFrame(enemyHeroInfo, unit, false);
    if (HudHeroPanel::DeathShows(_deadStateEnemy, unit.objID, unit.isDead(), false))
        enemyHeroInfo.PlayDeadEffect();
    UpdateHeroStats(enemyHeroInfo, unit);
    UpdateBuffIcons(enemyHeroInfo, unit);
}

void PanelBattle::UpdateMyHero()
{
    // Kept to notice a change of the shown unit, which the money step below needs.
    const CharObject* before = _curPlayer;
    SceneBattle* scene = SceneBattle::Instance();
    _curPlayer = scene ? scene->CurrentPlayer() : nullptr;
    // Done before the test for a unit, so the label follows the prepare screen even when there is
    // no own unit.
    if (engine::UILabel* mana = playerHeroInfo.lbMana.Get())
        mana->GetGameObject().SetActive(!PrepareScreenUp());
    // Without an own unit the panel keeps its last contents, unlike the enemy panel, which is
    // cleared.
    if (!_curPlayer)
        return;
    const CharObject& unit = *_curPlayer;
    const bool heroPhase = scene && scene->CurState() == PhaseState::Hero;

    // Attack-ready marks.
    const bool ready = unit.CanActionAttack(false) && heroPhase;
    atkFireForward = ready;
    Show(fxAtkFire, ready);
    const bool introCamera = scene && scene->CurState() == PhaseState::SetCamera;
    // During the camera phase neither of these two effects shows; in the other phases exactly one
    // does, chosen by whether the unit can attack now.
    Show(psAtkStartFire, !introCamera && ready);
    Show(psAtkDoneFire, !introCamera && !ready);

    UpdateHeroFrame(playerHeroInfo, unit, true);
    if (HudHeroPanel::DeathShows(_deadStatePlayer, unit.objID, unit.isDead(), true))
        playerHeroInfo.PlayDeadEffect();
    UpdateHeroStats(playerHeroInfo, unit);

    // Money: a running coin flight counts the label itself, unless the
    // shown unit changed.
    if (!isCoinAnimPlaying) {
        SetLabelMoney(unit.Money());
    } else if (before != _curPlayer) {
        // Ends the tween that runs on the label itself before the new unit's amount is written, so
        // that the old count cannot overwrite it.
        if (engine::UILabel* money = lbMoney.Get())
            engine::TweenManager::Default().KillTarget(money, true);
        SetLabelMoney(unit.Money());
    }

    UpdateQuickBuy(unit);
    UpdateManaRow(unit);
    // This only switches the selection marks off, for the case that no skill is active; it does
    // not switch them on.
    if (unit.activeSkillIndex < 0) {
        Show(skillSelect, false);
        Show(summonSkillSelect, false);
    }
    UpdateSummonAndHeroSkills(unit);
    UpdateBuffIcons(playerHeroInfo, unit);
}

// Logs one line on the state at the start of the turn. The method sets the flag but does not test
// it, so the caller has to check it to get a single report.
void PanelBattle::ReportFirstOwnTurn(const CharObject& unit)
{
    firstOwnTurnReported_ = true;
    auto described = [](const CharObject& one) {
        const MonsterGameData* row = GameData::Instance().GetMonsterData(one.dataID());
        // A player's hero by its hero id, any other unit by its unit row.
        const std::string kind =
            one.isHero() && one.heroID > 0 ? fmt::format("hero {0} (unit {1})", one.heroID, one.dataID())
                                           : fmt::format("unit {0}", one.dataID());
        return fmt::format("{0} \"{1}\" of player {2} at {3},{4} HP {5}/{6}", kind,
                           row ? row->name.str() : std::string(), one.ownPlayerID(), one.chessPosition.x,
                           one.chessPosition.y, one.hpBase(), one.maxHp());
    };
    std::string skills;
    // Three hero skill slots are listed by skill id, with 0 for an empty one, for example "101 0
    // 103".
    for (int k = 0; k < 3; ++k) {
        const SkillSlotBase* slot = unit.GetHeroSkill(k);
        skills += fmt::format("{0}{1}", skills.empty() ? "" : " ", slot ? slot->skillID() : 0);
    }
    // Taken from the label and not from the unit, so the line tells what the panel really
    // displays. It is up to date only after UpdateHeroStats has run.
    const engine::UILabel* hp = playerHeroInfo.lbHp.Get();
    std::string others;
    const int team = unit.ownTeamID();
    if (SceneBattle* scene = SceneBattle::Instance()) {
        for (const CharObject* other : scene->chessFactory().CharList()) {
            // Dead units are left out, and so are those of the reported unit's own team.
            if (other && !other->isDead() && other->ownTeamID() != team)
                others += (others.empty() ? "" : "; ") + described(*other);
        }
    }
    // A watcher (a replay, a friend's battle) reports the side it follows.
    const SceneBattle* watched = SceneBattle::Instance();
    Log::Info("{0}: the HUD shows {1}, HP {2} on its panel, skills {3}; the other side: {4}",
              watched && watched->isNotMainPlayer() ? "the first turn watched" : "the first own turn", described(unit), hp ? hp->Text() : std::string("(no label)"), skills,
              others.empty() ? std::string("nobody") : others);
}

void PanelBattle::UpdateManaRow(const CharObject& unit)
{
    int cost = 0;
    // With an active skill the row previews that skill's cost, from its mana need and the times it
    // was used. A slot or row that cannot be found counts as 0, and index -1 stands for no active
    // skill.
    if (unit.IsSkillActived()) {
        const auto* slot = dynamic_cast<const SkillSlot*>(unit.GetOwnSkill(unit.activeSkillIndex));
        const SkillGameData* row = slot ? slot->skillData() : nullptr;
        cost = _skillCost.Cost(unit.activeSkillIndex, slot ? slot->usedTimes() : 0, row ? row->NeedMp : 0);
    } else {
        cost = _skillCost.Cost(-1, 0, 0);
    }
    const int mana = unit.Mana();
    for (std::size_t i = 0; i < playerManaIcon.size(); ++i) {
        const HudHeroPanel::ManaIcon state = HudHeroPanel::ManaIconAt(static_cast<int>(i), mana, cost);
        if (engine::UISprite* icon = playerManaIcon[i].Get()) {
            icon->SetEnabled(state.enabled);
            icon->SetSprite(std::string(Atlas) + "#" + (state.willCost ? playerManaIconWillCost : playerManaIconDefault));
        }
        // The effect list may be shorter than the row of icons.
        if (i < playerManaWillCostFx.size())
            Show(playerManaWillCostFx[i], state.willCost);
    }
    // Equal mana falls to the adding list. The size of the chosen list goes into ManaEffectsFor,
    // since the indices it returns are used on that list unchecked.
    const bool spending = mana < _lastManaCount;
    std::vector<engine::Ref<engine::GameObject>>& effects = spending ? playerManaCostFx : playerManaAddFx;
    const HudHeroPanel::ManaEffects played =
        HudHeroPanel::ManaEffectsFor(_lastManaCount, mana, static_cast<int>(effects.size()));
    for (int index : played.indices)
        Restart(effects[static_cast<std::size_t>(index)]);
    // Must stay last: both the choice of list and ManaEffectsFor need the previous count. From 5
    // to 3 they work with 5 and 3, and the next call starts from 3.
    _lastManaCount = mana;
}

void PanelBattle::UpdateQuickBuy(const CharObject& unit)
{
    WeaponSmallHandler* card = weaponCardSmall.Get();
    // Unused places stay 0, so the comparison below is well defined. The unit's weapon list must
    // fit into these six places.
    std::array<int, 6> equip{};
    std::copy(unit.equipWeapon.begin(), unit.equipWeapon.end(), equip.begin());
    // The search through the shop runs only when money, hit points or equipment differ from the
    // last search. Whether the card may show is worked out at each call, further down.
    if (unit.Money() != playerMoney || unit.hpBase() != playerHp || equip != playerEquip) {
        playerMoney = unit.Money();
        playerHp = unit.hpBase();
        playerEquip = equip;
        int buyable = 0;
        // The loop runs one step past the store slots, and that last step stands for the rented
        // weapon. With four slots, 0 to 3 would be the store and 4 the rental.
        for (int i = 0; i <= CharObject::StoreSlots; ++i) {
            const CharObject::BattleStoreItem& item =
                i < CharObject::StoreSlots ? unit.storeWeapon[static_cast<std::size_t>(i)] : unit.rentWeapon;
            if (item.weaponID != 0 && !item.isBuy && unit.CheckBuyWeapon(item.weaponID, -1))
                ++buyable;
        }
        if (engine::GameObject* tween = TweenBuyWeapon.Get())
            tween->SetActive(buyable > 0);
        Show(remindBuyWeapon, buyable > 0);
        const int recommended = unit.FindRecommendWeapon();
        // A negative result means no recommendation. Otherwise the index follows the same rule as
        // in the loop above, with the rented weapon after the store slots.
        if (recommended < 0 || buyable == 0 || unit.CanBuyEquipWeapon() < 0) {
            _isHaveEquipRecommend = false;
        } else {
            const CharObject::BattleStoreItem& item = recommended < CharObject::StoreSlots
                                                          ? unit.storeWeapon[static_cast<std::size_t>(recommended)]
                                                          : unit.rentWeapon;
            const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(item.weaponID);
            if (!weapon) {
                // The shop's weapons should all have player records; one that
                // has none hides the card rather than showing an empty one.
                Log::Warn("PanelBattle: the recommended weapon {0} has no record", item.weaponID);
                _isHaveEquipRecommend = false;
            } else if (card) {
                // Compared before SetInfo overwrites the card's id, so the card jumps only when
                // another weapon is recommended.
                if (weapon->ID() != card->GetWeaponID())
                    engine::ObjectTweens::PunchScale(card->GetTransform(), glm::vec3(0.25f), 0.25f, 10, 1.0f);
                card->SetInfo(weapon->ID(), true);
                UIEvent(*card)->parameter = static_cast<int>(weapon->ID());
                _isHaveEquipRecommend = true;
            }
        }
    }
    if (!card)
        return;
    const SceneBattle* scene = SceneBattle::Instance();
    const MatchServices* match = MatchServices::Instance();
    // The card needs a recommendation, the matching game option and a battle the player fights in
    // person: not watched, not a replay and not the tutorial.
    const bool mayShow = _isHaveEquipRecommend && GameGlobal::Instance().RecommendWeapon() && scene &&
                         !scene->isNotMainPlayer() && !scene->IsReplayMode() && !(match && match->isTutorial());
    card->GetGameObject().SetActive(mayShow);
    // The scene may be used without a test here because mayShow is false when there is none.
    // Outside the times the store can be used the card stays visible, but without its tip effect.
    const bool usable = mayShow && scene->CanUseBattleStore();
    if (mayShow)
        card->SetEnoughMoney(usable);
    Show(quickBuyTipFx, usable);
}

void PanelBattle::UpdateSummonAndHeroSkills(const CharObject& unit)
{
    const SceneBattle* scene = SceneBattle::Instance();
    const bool heroPhase = scene && scene->CurState() == PhaseState::Hero;
    for (std::size_t j = 0; j < btnSummonSkill.size(); ++j) {
        SkillListHandler* button = btnSummonSkill[j].Get();
        if (!button)
            continue;
        engine::UILabel* cd = j < lbBtnsummonSkillCD.size() ? lbBtnsummonSkillCD[j].Get() : nullptr;
        // Units are asked for two summoner skills at most; further buttons take the empty path
        // below, as does a slot of another type.
        const auto* slot = j < 2 ? dynamic_cast<const SkillSlot*>(unit.GetSummonerSkill(static_cast<int>(j))) : nullptr;
        if (!slot) {
            button->SetInfo(0, false);
            SetButtonEnabled(*button, false);
            if (cd)
                cd->GetGameObject().SetActive(false);
            continue;
        }
        const bool usable = slot->CanUseSkill();
        const bool state = usable && heroPhase;
        button->SetInfo(slot->skillID(), state);
        SetButtonEnabled(*button, state);
        if (cd) {
            // The countdown shows only when the skill itself is not ready. A ready skill outside
            // the hero phase is disabled too, but shows no number.
            cd->GetGameObject().SetActive(!state && !usable);
            if (!usable)
                cd->SetText(std::to_string(slot->cooldownTurns()));
        }
        // Must follow SetInfo, so that the empty sprite is the last one set on the button.
        if (!state)
            SetButtonSprite(*button, EmptySkillSprite);
    }
    for (std::size_t k = 0; k < btnHeroSkill.size(); ++k) {
        SkillListHandler* button = btnHeroSkill[k].Get();
        if (!button)
            continue;
        // Only the first three buttons have a hero skill behind them. They follow the same rule as
        // above, but have no countdown label.
        const SkillSlotBase* slot = k < 3 ? unit.GetHeroSkill(static_cast<int>(k)) : nullptr;
        if (!slot) {
            button->SetInfo(0, false);
            SetButtonEnabled(*button, false);
            continue;
        }
        const bool state = slot->CanUseSkill() && heroPhase;
        button->SetInfo(slot->skillID(), state);
        SetButtonEnabled(*button, state);
        if (!state)
            SetButtonSprite(*button, EmptySkillSprite);
    }
}

// Clicks.

void PanelBattle::OnClickHero(engine::GameObject& button)
{
    if (PrepareScreenUp())
        return;
    // 1 is the own portrait and 2 the enemy's, found by comparing object addresses. These are the
    // values PanelBattleInfo::SetClickHeroData expects; 0 opens its page with the data it already
    // holds.
    int type = 0;
    if (playerHeroInfo.hero2DHandler && &playerHeroInfo.hero2DHandler->GetGameObject() == &button)
        type = 1;
    else if (enemyHeroInfo.hero2DHandler && &enemyHeroInfo.hero2DHandler->GetGameObject() == &button)
        type = 2;
    if (auto* info = PanelManager::Instance()->GetPanel<PanelBattleInfo>(PanelBattleInfo::PanelName))
        info->SetClickHeroData(type);
}

void PanelBattle::OnClickMyBuff(engine::GameObject& button)
{
    OnClickBuff(playerHeroInfo, button);
}

void PanelBattle::OnClickEnemyBuff(engine::GameObject& button)
{
    OnClickBuff(enemyHeroInfo, button);
}

void PanelBattle::OnClickBuff(aGroupHero& panel, engine::GameObject& button)
{
    const int index = ParameterOf(button);
    // The list can be shorter than the row of icons, because it reaches only to the last buff
    // shown.
    if (index < 0 || static_cast<std::size_t>(index) >= panel.showBuffID.size())
        return;
    const int buffID = panel.showBuffID[static_cast<std::size_t>(index)];
    const BuffGameData* row = GameData::Instance().GetBuffData(buffID);
    if (!row)
        return;
    ShowSkillParam param;
    // The title joins name and id, as in "Name(7)", while param.ID carries the icon number and not
    // the buff id.
    param.title = fmt::format("{0}({1})", std::string(row->Name), buffID);
    param.content = std::string(row->Description);
    param.ID = row->Icon;
    param.showType = SkillShowMode::Buff;
    PanelManager::Instance()->SetPanelActive("Panel_SkillInfo", true, param);
    MarkUIDirty();
}

// Connects the portrait and the buff icons to their click handlers. The handlers capture this
// panel, so they must not be called after it is gone.
void PanelBattle::BindHeroPanel(aGroupHero& panel, bool own)
{
    if (Hero2DHandler* model = panel.hero2DHandler.Get())
        UIEvent(*model)->onClick = [this](engine::GameObject& clicked) { OnClickHero(clicked); };
    for (std::size_t i = 0; i < panel.spBuff.size(); ++i) {
        engine::UISprite* sprite = panel.spBuff[i].Get();
        if (!sprite)
            continue;
        QxEventListener* events = UIEvent(*sprite);
        // The slot index travels with the icon; OnClickBuff reads it back and uses it in
        // showBuffID.
        events->parameter = static_cast<int>(i);
        if (own)
            events->onClick = [this](engine::GameObject& clicked) { OnClickMyBuff(clicked); };
        else
            events->onClick = [this](engine::GameObject& clicked) { OnClickEnemyBuff(clicked); };
    }
}

} // namespace game
