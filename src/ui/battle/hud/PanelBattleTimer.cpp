// The clock side of the battle HUD: round label, seconds left with their
// colours, closing bars and tick, the time-up explosion, the countdown of the
// last turns, sudden death, the end-turn block's turn-state and the tips.

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/MatchServices.h"
#include "battle/FightTypes.h"
#include "battle/SceneBattle.h"
#include "battle/ServerMatch.h"
#include "core/ClientPrefs.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "effects/MeshProgress.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "panels/PanelManager.h"
#include "panels/UIEffectTriggers.h"

#include <algorithm>

namespace game {

namespace {

constexpr engine::Color Green{0.537f, 0.792f, 0.29f, 1.0f};
constexpr engine::Color Yellow{1.0f, 1.0f, 0.188f, 1.0f};
constexpr engine::Color Red{1.0f, 0.188f, 0.188f, 1.0f};
// A remaining time of this value means there is no count to show. It has to be excluded by name
// wherever seconds are compared, since it would pass as a large ordinary number.
constexpr int NoTimer = 999;
// The turn-state transitions hold the next one back this long.
constexpr double TransitionSeconds = 0.65;
// How long the turn-start banner stays before it leaves.
constexpr double TurnBannerSeconds = 1.5;

// SetActive is called only on a real change, so this can run on every update. It also means that
// showing an active object does nothing; to activate an effect afresh, it must be switched off
// first.
void Show(engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* found = object.Get(); found && found->ActiveSelf() != show)
        found->SetActive(show);
}

void Play(engine::Ref<QXUIPlaysound>& sound)
{
    if (QXUIPlaysound* found = sound.Get())
        found->Play();
}

// A PvP or adventure match counts its last turns down to sudden death.
bool IsLongMatch()
{
    const MatchServices* match = MatchServices::Instance();
    if (!match)
        return false;
    if (match->isPVPMode())
        return true;
    // A match that is not PvP counts when it is a ServerMatch with an adventure fight type. The
    // cast gives null for any other kind, and the result is then false.
    const auto* server = dynamic_cast<const ServerMatch*>(match);
    return server && FightTypes::isAdventureMode(server->FightType());
}

void SetBar(engine::Ref<MeshProgress>& bar, float alpha, float value)
{
    if (MeshProgress* found = bar.Get()) {
        found->SetAlpha(alpha);
        found->SetValue(value);
    }
}

} // namespace

void PanelBattle::UpdateBattleInfo()
{
    if (engine::UILabel* label = lbRound.Get())
        label->SetText(GetUIString(RoundString, std::to_string(BattleGlobal::Instance().CurSubTurnNumber())));
}

// Decides only whether the seconds label is visible; UpdateTurnTime reads that visibility to know
// whether to work. Zero still shows, while negative values and NoTimer hide the label.
void PanelBattle::UpdateTurnTimeObject()
{
    const SceneBattle* scene = SceneBattle::Instance();
    engine::UILabel* label = lbRoundTime.Get();
    if (!scene || !label)
        return;
    const int seconds = scene->GetTurnRemainSeconds();
    const bool show = seconds != NoTimer && seconds >= 0;
    if (label->GetGameObject().ActiveSelf() != show)
        label->GetGameObject().SetActive(show);
}

void PanelBattle::UpdateTurnTime()
{
    SceneBattle* scene = SceneBattle::Instance();
    engine::UILabel* label = lbRoundTime.Get();
    if (!scene || !label)
        return;
    const bool hidden = !label->GetGameObject().ActiveSelf();
    // A label that has just been hidden gets one more pass, which can still reset the scale, bars
    // and tick flag below. With the label visible, hidden and hidden on three calls, the first two
    // run and the third returns here.
    if (hidden && updateTurnTimeLate)
        return;
    updateTurnTimeLate = hidden;

    const int seconds = scene->GetTurnRemainSeconds();
    if (seconds >= 0 && seconds != NoTimer) {
        label->SetText(std::to_string(seconds));
        switch (HudClock::ColourOf(seconds)) {
        case HudClock::SecondsColour::Green:
            label->SetColor(Green);
            break;
        case HudClock::SecondsColour::Yellow:
            label->SetColor(Yellow);
            break;
        case HudClock::SecondsColour::Red:
            label->SetColor(Red);
            break;
        }
        const bool playing = timeUpExplosion && timeUpExplosion->ActiveSelf();
        // The stepper keeps its own state between calls and is fed only real second counts. It
        // also learns whether the hero phase is on and whether the explosion is still active.
        if (explosion_.Step(seconds, scene->CurState() == PhaseState::Hero, playing)) {
            if (engine::GameObject* fx = timeUpExplosion.Get()) {
                // The object may still be active from an earlier explosion, so it is switched off
                // before it is switched on.
                fx->SetActive(false);
                fx->SetActive(true);
            }
            if (QXUIPlaysound* audio = progressExplosionAudio.Get()) {
                // The volume is read at each play, so a changed setting takes effect with the next
                // sound.
                audio->volume = ClientPrefs::VolumeSfx();
                audio->Play();
            }
            scene->Shake(0.5f, 1.0f);
        }
    }

    // The bars use the fractional time, which lets them and the pulse move between whole seconds.
    const HudClock::Bars bars = HudClock::BarsAt(scene->GetTurnRemainSecondsF());
    // With no closing count the label returns to its normal size and the bars vanish. Clearing
    // ticking_ lets the next count start its tick again.
    if (!bars.running) {
        label->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        SetBar(progressL, 0.0f, 0.0f);
        SetBar(progressR, 0.0f, 0.0f);
        ticking_ = false;
        return;
    }
    // The label pulses once a second (the curve is a straight rise here).
    const float scale = 1.0f + bars.pulse;
    // A pulse of 0.2 gives a scale of 1.2 in x and y; z stays at 1.
    label->GetTransform().SetLocalScale({scale, scale, 1.0f});
    SetBar(progressL, bars.alpha, bars.value);
    SetBar(progressR, bars.alpha, bars.value);
    // The tick runs from ten seconds left; its clip loops by itself.
    if (QXUIPlaysound* audio = progressAudio.Get(); audio && bars.tick && !ticking_) {
        audio->volume = ClientPrefs::VolumeSfx();
        audio->Play();
        ticking_ = true;
    }
}

void PanelBattle::UpdateCountDown()
{
    const BattleGlobal& global = BattleGlobal::Instance();
    const int subTurn = global.CurSubTurnNumber();
    // The work below is done once for each new sub-turn number, however often this is called.
    if (subTurn == countDonwTurnNumber)
        return;
    countDonwTurnNumber = subTurn;
    const StageGameData* stage = global.CurStageData();
    if (!stage)
        return;
    // The result can ask for three things: show a number, hide the countdown, or, with neither
    // set, leave it as it is. A number takes precedence over hiding.
    const HudClock::CountDown countDown = HudClock::CountDownAt(subTurn, stage->turn, IsLongMatch());
    if (countDown.number) {
        Show(CountDown, true);
        if (engine::UISprite* sprite = spCountDnNum.Get())
            sprite->SetSprite(std::string(Atlas) + "#" + CountDownNumSprite(*countDown.number));
    } else if (countDown.hide) {
        Show(CountDown, false);
    }
}

void PanelBattle::UpdateSuddenDeath()
{
    // The active mode effect doubles as the record that sudden death has begun, so no separate
    // flag is kept. Hiding that object elsewhere would make this look like a fresh start.
    const bool shown = suddenDeathModeFx && suddenDeathModeFx->ActiveSelf();
    const HudClock::SuddenDeath marks =
        HudClock::SuddenDeathAt(BattleGlobal::Instance().CurSubTurnNumber(), IsLongMatch(), shown);
    if (!marks.start)
        return;
    // The banner is set both ways: when it is not called for, it is hidden, while the mode effect
    // still comes on.
    Show(suddenDeath, marks.banner);
    Show(suddenDeathModeFx, true);
}

// True when the local player has at least one living hero and none of them can still move or
// attack. With one hero finished and another that has moved but can still attack, it is false. A
// player with no living heroes also gets false, so an empty side does not count as done.
bool PanelBattle::IsMyTurnDone() const
{
    const SceneBattle* scene = SceneBattle::Instance();
    const BattleGlobal& global = BattleGlobal::Instance();
    if (!scene)
        return false;
    bool any = false;
    for (const CharObject* unit : const_cast<SceneBattle*>(scene)->chessFactory().CharList()) {
        // Player ID 0 never counts as the local player, even when MyPlayerID is 0 itself.
        if (!unit->isHero() || unit->isDead() || unit->ownPlayerID() != global.MyPlayerID() ||
            unit->ownPlayerID() == 0)
            continue;
        any = true;
        // A hero that is unable to move counts as finished with moving, and the same goes for
        // attacking below.
        if (unit->CanActionMove(0) && !unit->isActionMoved())
            return false;
        if (!unit->isActionAttacked() && unit->CanActionAttack(false))
            return false;
    }
    return any;
}

void PanelBattle::UpdateTurnEffect()
{
    SceneBattle* scene = SceneBattle::Instance();
    if (!scene)
        return;
    BattleGlobal& global = BattleGlobal::Instance();
    // Runs once, on the first sub-turn, and waits until the hero preparation panel is gone or
    // inactive. Until then each update checks again.
    if (!_initMsg && global.CurSubTurnNumber() == 1) {
        PanelBase* prepare = PanelManager::Instance()->GetPanel("Panel_hero_prepare");
        if (!prepare || !prepare->IsActive()) {
            _initMsg = true;
            const MatchServices* match = MatchServices::Instance();
            _showBtnMsg = match && match->isMultiPlayer();
            MarkUIDirty();
        }
    }
    // Checked ahead of the hold below, so a running transition cannot keep the banner up past its
    // time.
    if (turnEffect && turnEffect->ActiveSelf() && engine::Time::GameTime() >= turnBannerUntil_)
        Show(turnEffect, false);
    // During the hold nothing below runs, so a change of state waits and is picked up by the first
    // update after it. A transition begun at game time 10.0 blocks until 10.65, and a banner shown
    // with it leaves at 11.5.
    if (engine::Time::GameTime() < turnEffectUntil_)
        return;
    const int phase = static_cast<int>(scene->CurState());
    Show(noWalkableArea, global.IsMyTurn() && (scene->CurState() == PhaseState::HeroReborn ||
                                               scene->CurState() == PhaseState::Hero));
    HudClock::TurnFacts facts;
    facts.myTurn = global.IsMyTurn();
    facts.phase = phase;
    facts.lost = global.MyPlayer() && global.MyPlayer()->isLose();
    facts.boardBusy = !scene->isReadyForTurn();
    facts.allHeroesDone = IsMyTurnDone();
    facts.remainSeconds = scene->GetTurnRemainSeconds();
    const MatchServices* match = MatchServices::Instance();
    if (match && match->isTutorial() && PanelBattleTutorial::isEndturnRed) {
        // The tutorial's request is used up by the one pass that reads it. One raised during the
        // hold stays set until this point is reached.
        PanelBattleTutorial::isEndturnRed = false;
        facts.tutorialEndTurnRed = true;
    }
    const int next = HudClock::NextTurnState(_turnEffectState, facts);
    if (next == _turnEffectState)
        return;
    // The sound marks leaving another state for state 1; the very first change, out of state 0, is
    // silent.
    if (_turnEffectState != 0 && next == 1)
        Play(seTurnEnd);
    _turnEffectState = next;
    StartTurnTransition(next);
}

void PanelBattle::StartTurnTransition(int state)
{
    const SceneBattle* scene = SceneBattle::Instance();
    const BattleGlobal& global = BattleGlobal::Instance();
    engine::UILabel* text = EndTurnText.Get();
    // The blink of state 4 loops without end, so it is stopped before the new text and colour are
    // set; otherwise it would go on overwriting the colour.
    if (text)
        engine::TweenManager::Default().KillTarget(text, true);
    // Every state starts with this effect invisible, and only state 4 brings it back.
    if (engine::UIWidget* fx = EndTurn_fx1.Get())
        fx->SetAlpha(0.0f);
    turnEffectUntil_ = engine::Time::GameTime() + TransitionSeconds;
    switch (state) {
    case 1:
        Show(EndTurn_ableFx, false);
        Show(turnEffect, false);
        if (text) {
            text->SetText(GetUIString(EnemyTurnString));
            text->SetColor({0.4f, 0.4f, 0.4f, 1.0f});
        }
        break;
    case 2:
        Show(EndTurn_ableFx, false);
        if (text) {
            text->SetText(GetUIString(EndTurnString));
            text->SetColor({0.55f, 0.55f, 0.55f, 1.0f});
        }
        break;
    case 3: {
        Show(EndTurn_ableFx, false);
        // The banner and its sound are left out when the scene reports that this is not the main
        // player; the label changes regardless.
        if (scene && !scene->isNotMainPlayer()) {
            Show(turnEffect, true);
            turnBannerUntil_ = engine::Time::GameTime() + TurnBannerSeconds;
            Play(seTurnStart);
        }
        const bool lost = global.MyPlayer() && global.MyPlayer()->isLose();
        if (text) {
            text->SetText(GetUIString(EndTurnString));
            text->SetColor(lost ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color{0.208f, 0.412f, 0.694f, 1.0f});
        }
        break;
    }
    case 4:
        // NoTimer is above ten as well, so it needs its own test. With ten seconds or fewer left
        // this sound is skipped, as the clock's tick is due by then.
        if (scene && scene->GetTurnRemainSeconds() > 10 && scene->GetTurnRemainSeconds() != NoTimer)
            Play(seFinish);
        if (engine::UIWidget* fx = EndTurn_fx1.Get())
            fx->SetAlpha(1.0f);
        Show(EndTurn_ableFx, true);
        if (text) {
            text->SetText(GetUIString(EndTurnString));
            text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
            // The urgent state blinks between red and a light red.
            engine::ObjectTweens::ColorTo(*text, {1.0f, 0.4f, 0.4f, 1.0f}, 0.5f)
                ->SetLoops(-1, engine::LoopType::Yoyo)
                .SetTarget(text);
        }
        break;
    default:
        break;
    }
}

void PanelBattle::SetSkillTip(const std::string& content, bool forceShow)
{
    engine::UILabel* label = lbSkillTip.Get();
    // Repeating the current text does nothing unless forced, so a caller can pass the same tip on
    // every update without prolonging it. This holds even after the tip has faded out, because the
    // label keeps its text.
    if (!label || (content == label->Text() && !forceShow))
        return;
    label->SetText(content);
    label->GetGameObject().SetActive(true);
    label->SetAlpha(1.0f);
    _skillTipTime = engine::Time::GameTime() + 3.0;
}

void PanelBattle::UpdateSkillTip()
{
    engine::UILabel* label = lbSkillTip.Get();
    if (!label || !label->GetGameObject().ActiveSelf())
        return;
    // With no player or no active skill the tip is switched off and its text emptied, so that
    // SetSkillTip accepts the same content the next time.
    if (!_curPlayer || _curPlayer->activeSkillIndex < 0) {
        label->GetGameObject().SetActive(false);
        label->SetText({});
        return;
    }
    // When the three seconds are over only the alpha drops; the object stays active and the text
    // remains for comparison.
    if (label->Alpha() > 0.0f && engine::Time::GameTime() >= _skillTipTime)
        label->SetAlpha(0.0f);
}

void PanelBattle::SetBigTip(const std::string& content)
{
    engine::UILabel* label = lbBigTip.Get();
    if (!label)
        return;
    // The fade of an earlier tip is stopped first, or it would dim the new text and then switch
    // the label off too soon.
    engine::TweenManager::Default().KillTarget(label);
    label->SetText(content);
    label->GetGameObject().SetActive(true);
    label->SetAlpha(1.0f);
    // The tip stays solid for one second, fades for a quarter and is switched off after about
    // 1.25. The callback holds a Ref and checks it, since the label may be gone by then.
    engine::Ref<engine::UILabel> tip(label);
    engine::ObjectTweens::Alpha(*label, 0.0f, 0.25f)
        ->SetDelay(1.0f)
        .SetEase(engine::TweenEase::Linear)
        .SetTarget(label)
        .OnComplete([tip] {
            if (engine::UILabel* still = tip.Get())
                still->GetGameObject().SetActive(false);
        });
}

// A text set here lasts only until UpdateTurnTime next writes a valid number of seconds.
void PanelBattle::SetTimeLabel(const std::string& text)
{
    if (engine::UILabel* label = lbRoundTime.Get())
        label->SetText(text);
}

// UpdateTurnTimeObject sets the visibility from the clock again whenever it runs, so this holds
// only until then.
void PanelBattle::SetTimeLabelActive(bool active)
{
    if (engine::UILabel* label = lbRoundTime.Get())
        label->GetGameObject().SetActive(active);
}

// The colour comes without alpha and is made opaque. The next transition to a state from 1 to 4
// replaces both text and colour.
void PanelBattle::SetEndTurnLabel(const std::string& text, glm::vec3 colour)
{
    if (engine::UILabel* label = EndTurnText.Get()) {
        label->SetText(text);
        label->SetColor({colour.r, colour.g, colour.b, 1.0f});
    }
}

void PanelBattle::prepareTimeBlockShow(bool isMyFirst)
{
    if (engine::UIWidget* fx = EndTurn_fx1.Get())
        fx->SetAlpha(0.0f);
    Show(EndTurn_ableFx, false);
    Show(turnEffect, false);
    // Switched off even when it is about to be shown, so that an effect left active is activated
    // afresh. When the local player is not first it simply stays off.
    Show(endTurnTitleFx, false);
    if (isMyFirst)
        Show(endTurnTitleFx, true);
    Play(seTurnEnd);
}

void PanelBattle::SetHeroPrepareBlack(bool state)
{
    Show(heroPrepareBlack, state);
}

} // namespace game
