/*
 * Draws the guidance laid over the tutorial battles: speech bubbles, a focus ring, pointing hands,
 * mission goals, voices and the buttons after a win. Taps, skill buttons and the end of a turn
 * only set flags and mark the overlay dirty; OnPanelDirty then handles the end of a turn or runs
 * the script of the current stage, and clears the flag it has used. The script is built from the
 * small helpers at the end, which add a depth and an anchor offset and pass on to the guidance
 * primitives. Waiting is done with tweens on the transforms of the hands, so killing those tweens
 * also cancels what was to follow. The state shared between the steps is _isClick, _isEndturn,
 * isFocusIn and the global tutorialMessageOn.
 */
#include "ui/battle/tutorial/PanelBattleTutorial.h"

#include "rules/board/MatchServices.h"
#include "battle/GameGlobal.h"
#include "battle/TutorialState.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/templates/TemplateParts.h"
#include "scenes/VyrGlobal.h"
#include "ui/battle/tutorial/TutorialStageEnd.h"
#include "ui/items/WeaponCardHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace game {

namespace {

// The depth that Focus and Ring give to the ring and its hand. TapHand uses zero instead.
constexpr float FocusZ = -2000.0f;
// The scale at which showFocus brings the ring in and to which outFocus sends it away, so the ring
// seems to close in on its target and open up again.
constexpr float BlownUp = 25.0f;

// Zero stands for no match. It fits no lesson, so OverlayOfStage returns null for it and the
// switches on the stage fall to their defaults.
int LessonStage()
{
    const MatchServices* match = MatchServices::Instance();
    return match ? match->StageID() : 0;
}

// Asks for a redraw of the overlay that belongs to the stage. Outside stages 61 to 64 there is no
// name to mark, and the flag just set simply stays set.
void MarkOverlay()
{
    const char* overlay = PanelBattleTutorial::OverlayOfStage(LessonStage());
    if (overlay && PanelManager::IsTouched())
        PanelManager::Instance()->MarkPanelDirty(overlay);
}

// An empty reference is skipped, which lets callers pass optional template parts without testing
// them first.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

// Switching off first makes the activation a real change even when the object is already on, so an
// effect can start over.
void Restart(const engine::Ref<engine::GameObject>& object)
{
    SetShown(object, false);
    SetShown(object, true);
}

// Grey is an opaque brightness: the missions use 0.5 for a goal that is waiting and 1 for the
// current one.
void SetLabelColor(engine::UILabel* label, float grey)
{
    if (label)
        label->SetColor(engine::Color{grey, grey, grey, 1.0f});
}

} // namespace

// ---- the step flags

const char* PanelBattleTutorial::OverlayOfStage(int stageID)
{
    if (stageID == 61)
        return "Panel_battle_tutorial_L1";
    if (stageID >= 62 && stageID <= 64)
        return "Panel_battle_tutorial";
    return nullptr;
}

// Records that the player did what the current message asked. Without a message on screen the tap
// is dropped, so it can't be carried over and dismiss a later message at once.
void PanelBattleTutorial::stepClear()
{
    if (!TutorialState::Instance().tutorialMessageOn)
        return;
    _isClick = true;
    MarkOverlay();
}

// Sets a flag and returns nothing, in spite of its name. Unlike stepClear it doesn't ask whether a
// message is on, since the end of a turn takes the guidance away in any case.
void PanelBattleTutorial::isTutorialEndTurn()
{
    _isEndturn = true;
    MarkOverlay();
}

// Clears the step when the button the lesson waits for is pressed. skillBtnNum counts from 1 and
// the names from 00, so 3 waits for "SkillButton02". The range test comes first because Reset
// leaves -1, which would index outside the array.
void PanelBattleTutorial::OnSkillButton(std::string_view buttonName)
{
    static constexpr std::array<const char*, 5> Buttons = {"SkillButton00", "SkillButton01", "SkillButton02",
                                                            "SkillButton03", "SkillButton04"};
    if (skillBtnNum >= 1 && skillBtnNum <= 5 && buttonName == Buttons[static_cast<std::size_t>(skillBtnNum - 1)])
        stepClear();
}

// Forgets pending taps and the awaited skill button. It leaves tutorialMessageOn and isFocusIn as
// they are.
void PanelBattleTutorial::Reset()
{
    _isClick = false;
    skillBtnNum = -1;
    isEndturnRed = false;
    isEndturnClear = false;
    isBuyMode = false;
    _isEndturn = false;
}

// ---- the panel

void PanelBattleTutorial::mssionNote::set(const std::string& text)
{
    SetShown(Mission, true);
    if (engine::UILabel* label = lbMission.Get())
        label->SetText(text);
}

const engine::TemplateParts<PanelBattleTutorial>& PanelBattleTutorial::Parts()
{
    using Note = mssionNote;
    // Built once, on the first call, and shared by all instances of the panel. The entries hold
    // member pointers, so the list isn't tied to one panel.
    static const auto parts = [] {
        constexpr auto optional = engine::PartNeed::Optional;
        // The exact counts matter to the code below: PanelBattleTutorialInit picks one of the five
        // StepType containers by index, 0 to 4. Parts marked optional may be absent, and their
        // users test for that.
        auto list = engine::TemplateParts<PanelBattleTutorial>()
                        .Objects("StepType", &PanelBattleTutorial::StepType, engine::PartCount::Exactly(5))
                        .Objects("tutorialStepType001", &PanelBattleTutorial::tutorialStepType001, optional)
                        .Objects("tutorialStepType002", &PanelBattleTutorial::tutorialStepType002, optional)
                        .Objects("tutorialStepType003", &PanelBattleTutorial::tutorialStepType003, optional)
                        .Objects("tutorialStepType004", &PanelBattleTutorial::tutorialStepType004, optional)
                        .Objects("tutorialStep", &PanelBattleTutorial::tutorialStep, optional)
                        .Object("StepFocus", &PanelBattleTutorial::StepFocus)
                        .Object("FingerTeacher", &PanelBattleTutorial::FingerTeacher)
                        .Object("TeachText", &PanelBattleTutorial::TeachText, optional)
                        .Object("ShowFinger", &PanelBattleTutorial::ShowFinger)
                        .Objects("ShowDot", &PanelBattleTutorial::ShowDot, optional)
                        .Object("HealLandGrid", &PanelBattleTutorial::HealLandGrid, optional)
                        .Object("EndTurnTeacher", &PanelBattleTutorial::EndTurnTeacher, optional)
                        .Object("BlackBack", &PanelBattleTutorial::BlackBack)
                        .Object("allcollider", &PanelBattleTutorial::allcollider)
                        .Object("allBlock", &PanelBattleTutorial::allBlock)
                        .Object("coTurn", &PanelBattleTutorial::coTurn)
                        .Object("coStore", &PanelBattleTutorial::coStore)
                        .Object("coSystem", &PanelBattleTutorial::coSystem, optional)
                        .Object("coPlayerHero", &PanelBattleTutorial::coPlayerHero, optional)
                        .Object("coEnemyHero", &PanelBattleTutorial::coEnemyHero, optional)
                        .Object("coGroup", &PanelBattleTutorial::coGroup, optional)
                        .Objects("coSKill", &PanelBattleTutorial::coSKill, engine::PartCount::Exactly(3))
                        .Objects("coSummon", &PanelBattleTutorial::coSummon, engine::PartCount::Exactly(2))
                        .Component("gridMission", &PanelBattleTutorial::gridMission, optional)
                        .Object("fxMission", &PanelBattleTutorial::fxMission, optional)
                        .Object("fxMissionDone", &PanelBattleTutorial::fxMissionDone, optional)
                        .Object("MissionSword", &PanelBattleTutorial::MissionSword)
                        .Object("MissionLine", &PanelBattleTutorial::MissionLine)
                        .Object("StepWin", &PanelBattleTutorial::StepWin)
                        .Object("sword", &PanelBattleTutorial::sword, optional)
                        .Object("groupBtn", &PanelBattleTutorial::groupBtn, optional)
                        .Object("btnRetry", &PanelBattleTutorial::btnRetry, optional)
                        .Object("btnNext", &PanelBattleTutorial::btnNext, optional)
                        .Object("btnShowItem", &PanelBattleTutorial::btnShowItem, optional)
                        .Object("StepItem", &PanelBattleTutorial::StepItem, optional)
                        .Object("Item", &PanelBattleTutorial::Item, optional)
                        .Object("ItemBack", &PanelBattleTutorial::ItemBack, optional)
                        .Component("ItemCard", &PanelBattleTutorial::ItemCard, optional)
                        .Object("fxItemCard", &PanelBattleTutorial::fxItemCard, optional)
                        .Object("BannerTop_anchor", &PanelBattleTutorial::BannerTop_anchor, optional)
                        .Object("BannerBtm_anchor", &PanelBattleTutorial::BannerBtm_anchor, optional)
                        // A note for each of the three missions; the code fills what a note has.
                        .Groups("missionData", &PanelBattleTutorial::missionData,
                                engine::TemplateParts<Note>()
                                    .Object("Mission", &Note::Mission, optional)
                                    .Object("lbOK00", &Note::lbOK00, optional)
                                    .Object("lbOK01", &Note::lbOK01, optional)
                                    .Component("lbMission", &Note::lbMission, optional),
                                engine::PartCount::Exactly(3));
        // Each lesson's voices, in Chinese and in English: "big5TutSoundLevel01",
        // "enTutSoundLevel01" and on.
        for (std::size_t level = 0; level < std::tuple_size_v<decltype(PanelBattleTutorial::big5TutSound)>; ++level) {
            // Levels count from 0 in the arrays and from 1 in the keys: index 0 reads "Level01".
            // The fixed zero gives two digits only up to level 9.
            const std::string suffix = "Level0" + std::to_string(level + 1);
            for (auto [key, voices] : {std::pair{"big5TutSound" + suffix, &PanelBattleTutorial::big5TutSound},
                                       std::pair{"enTutSound" + suffix, &PanelBattleTutorial::enTutSound}}) {
                // The loader runs after this loop has ended, so key, voices and level are captured
                // by copy. The init captures are needed because key and voices are structured
                // bindings, which a lambda can't capture plainly before C++20.
                list.Custom(key, [key = key, voices = voices, level](
                                     PanelBattleTutorial& panel, const nlohmann::json& p, engine::TemplateContext& x) {
                    engine::TemplateValues::ComponentRefs(p, key.c_str(), x, (panel.*voices)[level]);
                });
            }
        }
        return list;
    }();
    return parts;
}

std::vector<std::string> PanelBattleTutorial::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelBattleTutorial::OnPanelStart()
{
    SetUIStringType(PanelUiDefine::PANEL_BATTLE_TUTORIAL);
    if (engine::GameObject* area = allcollider.Get())
        UIEvent(*area)->onClick = [this](engine::GameObject& touched) { OnClear(touched); };
    if (engine::GameObject* retry = btnRetry.Get()) {
        SetButtonText(retry, GetUIString(RetryString));
        UIEvent(*retry)->onClick = [this](engine::GameObject& touched) { OnRetry(touched); };
    }
    if (engine::GameObject* next = btnNext.Get()) {
        SetButtonText(next, GetUIString(NextLessonString));
        UIEvent(*next)->onClick = [this](engine::GameObject& touched) { OnNext(touched); };
    }
    if (engine::GameObject* show = btnShowItem.Get())
        UIEvent(*show)->onClick = [this](engine::GameObject& touched) { OnShowItem(touched); };
    // The banners are laid out for a height of 1280 and move outward by half of any extra height.
    // With an active height of 1560 the top one moves up by 140 and the bottom one down by 140; at
    // 1280, or without a root, both stay put.
    const engine::UIRoot* root = engine::UIRoot::Find(GetTransform());
    const float h = root ? root->ActiveSize().y : 1280.0f;
    localTopAnchor = {0.0f, h / 2.0f - 640.0f, 0.0f};
    localBottomAnchor = {0.0f, 640.0f - h / 2.0f, 0.0f};
    // The offset is added to the current position, so this must run once per panel; a second run
    // would push the banners out further.
    if (engine::GameObject* top = BannerTop_anchor.Get())
        top->GetTransform().SetLocalPosition(top->GetTransform().LocalPosition() + localTopAnchor);
    if (engine::GameObject* bottom = BannerBtm_anchor.Get())
        bottom->GetTransform().SetLocalPosition(bottom->GetTransform().LocalPosition() + localBottomAnchor);
}

void PanelBattleTutorial::OnPanelEnable()
{
    PanelBattleTutorialInit();
}

// Brings the panel to the state before the first step. It runs on enabling and also as the
// callback of goTutStage, so it has to hide what a finished lesson left on screen, such as StepWin
// and groupBtn.
void PanelBattleTutorial::PanelBattleTutorialInit()
{
    for (const auto* part : {&sword, &StepFocus, &HealLandGrid, &allcollider, &allBlock, &TeachText})
        SetShown(*part, false);
    for (const auto* cover : {&coTurn, &coStore, &coSystem, &coPlayerHero, &coEnemyHero})
        SetShown(*cover, true);
    for (auto& container : StepType)
        SetShown(container, false);
    // Shows the container of one lesson and hides all its bubbles, which showMessage then brings
    // up one at a time.
    auto lesson = [this](std::size_t container, Bubbles& bubbles) {
        if (container < StepType.size())
            SetShown(StepType[container], true);
        for (auto& bubble : bubbles)
            SetShown(bubble, false);
    };
    // The container follows the stage, 61 taking 1 and 64 taking 4, except that stage 65 takes
    // container 0.
    switch (LessonStage()) {
    case 61: lesson(1, tutorialStepType001); break;
    case 62: lesson(2, tutorialStepType002); break;
    case 63: lesson(3, tutorialStepType003); break;
    case 64: lesson(4, tutorialStepType004); break;
    case 65: lesson(0, tutorialStep); break;
    default: break;
    }
    for (auto& cover : coSKill)
        SetShown(cover, true);
    for (auto& cover : coSummon)
        SetShown(cover, true);
    SetShown(FingerTeacher, false);
    if (WeaponCardHandler* card = ItemCard.Get())
        card->SetActive(false);
    for (const auto* part : {&groupBtn, &btnShowItem, &fxItemCard, &StepItem, &StepWin})
        SetShown(*part, false);
}

void PanelBattleTutorial::OnPanelDirty()
{
    // The end of a turn goes before the script: the guidance is removed and no step runs in this
    // redraw. A tap that is also waiting stays in _isClick for the next one.
    if (_isEndturn) {
        _isEndturn = false;
        outFocus();
        SetShown(FingerTeacher, false);
        SetShown(EndTurnTeacher, false);
        return;
    }
    switch (LessonStage()) {
    case 61: MessageType001(); break;
    case 62: MessageType002(); break;
    case 63: MessageType003(); break;
    default: break;
    }
    // Cleared after the script has run, so that ShowBranch can still see the tap and one tap
    // advances only one redraw.
    _isClick = false;
}

void PanelBattleTutorial::OnClear(engine::GameObject&)
{
    stepClear();
    SetShown(FingerTeacher, false);
}

// True while a message is on and no tap is waiting. The answer holds for the length of one redraw,
// because OnPanelDirty drops the tap at its end.
bool PanelBattleTutorial::ShowBranch() const
{
    return TutorialState::Instance().tutorialMessageOn && !_isClick;
}

// ---- timers

void PanelBattleTutorial::After(float seconds, std::function<void()> then)
{
    engine::GameObject* hand = FingerTeacher.Get();
    if (!hand) {
        then();
        return;
    }
    engine::ObjectTweens::Scale(hand->GetTransform(), glm::vec3(1.0f), seconds)->OnComplete(std::move(then));
}

// Ends the waits begun by After. They are tweens on the hand's transform, so any other tween on
// that transform ends with them.
void PanelBattleTutorial::KillTimers()
{
    if (engine::GameObject* hand = FingerTeacher.Get())
        engine::TweenManager::Default().KillTarget(&hand->GetTransform());
}

// ---- guidance primitives

void PanelBattleTutorial::showMessage(Bubbles& bubbles, int index)
{
    if (index < 0 || index >= static_cast<int>(bubbles.size()))
        return;
    engine::GameObject* bubble = bubbles[static_cast<std::size_t>(index)].Get();
    if (!bubble)
        return;
    if (index > 0) {
        SetShown(bubbles[static_cast<std::size_t>(index - 1)], false);
        bubble->SetActive(true);
        bubble->GetTransform().SetLocalScale(glm::vec3(0.0f));
        engine::ObjectTweens::Scale(bubble->GetTransform(), glm::vec3(1.0f), 0.4f)->SetEase(engine::Ease::OutBack);
        return;
    }
    bubble->SetActive(true);
    bubble->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // showDotFinger moves the hand 60 to the left of this point, so in stage 61 it ends up at x
    // 285.
    const glm::vec3 tapHand = LessonStage() == 61 ? glm::vec3(345.0f, 150.0f, 0.0f) : glm::vec3(383.0f, -132.0f, 0.0f);
    // The first bubble is full size after 3.0 seconds, 2.6 of delay and 0.4 of growth. The finger
    // follows 1.5 seconds later, its delay of 1 plus the fixed 0.5, and the tap area opens at the
    // same moment, about 4.5 seconds in. Until then a tap there can't skip the message.
    engine::ObjectTweens::Scale(bubble->GetTransform(), glm::vec3(1.0f), 0.4f)
        ->SetEase(engine::Ease::OutBack)
        .SetDelay(2.6f)
        .OnComplete([this, tapHand] {
            showDotFinger(tapHand, 1.0f);
            After(1.5f, [this] { TapArea(true); });
        });
}

// Shrinks the bubble but leaves it active at scale zero; showing the next bubble switches it off.
// The message flag is cleared even for an index out of range, and from then on stepClear ignores
// taps.
void PanelBattleTutorial::closeMessage(Bubbles& bubbles, int index)
{
    SetShown(FingerTeacher, false);
    SetShown(TeachText, false);
    if (index >= 0 && index < static_cast<int>(bubbles.size()))
        if (engine::GameObject* bubble = bubbles[static_cast<std::size_t>(index)].Get())
            engine::ObjectTweens::Scale(bubble->GetTransform(), glm::vec3(0.0f), 0.3f)->SetEase(engine::Ease::InBack);
    TutorialState::Instance().tutorialMessageOn = false;
}

// Shows the tapping finger after the delay plus half a second, using a scale tween on the finger
// itself as the timer.
void PanelBattleTutorial::showDotFinger(glm::vec3 position, float delay)
{
    engine::GameObject* finger = ShowFinger.Get();
    if (!finger)
        return;
    // The callback keeps a reference and looks the object up again when it runs, so a finger that
    // is gone by then is skipped.
    engine::Ref<engine::GameObject> ref = finger;
    engine::ObjectTweens::Scale(finger->GetTransform(), glm::vec3(1.0f), delay + 0.5f)->OnComplete([ref, position] {
        if (engine::GameObject* shown = ref.Get()) {
            shown->GetTransform().SetLocalPosition(position - glm::vec3(60.0f, 0.0f, 0.0f));
            shown->SetActive(true);
        }
    });
}

// The pending tween is killed before the finger is hidden; otherwise its completion would bring
// the finger back.
void PanelBattleTutorial::HideDotFinger()
{
    if (engine::GameObject* finger = ShowFinger.Get()) {
        engine::TweenManager::Default().KillTarget(&finger->GetTransform());
        finger->SetActive(false);
    }
    for (auto& dot : ShowDot)
        SetShown(dot, false);
}

void PanelBattleTutorial::showFocus(glm::vec3 position, float scale, float delay)
{
    engine::GameObject* ring = StepFocus.Get();
    if (!ring)
        return;
    engine::Transform& t = ring->GetTransform();
    // A ring already on screen glides to the new place and size. The delay counts only when the
    // ring first comes in.
    if (isFocusIn) {
        engine::ObjectTweens::Scale(t, glm::vec3(scale), 0.35f)->SetEase(engine::Ease::Linear);
        engine::ObjectTweens::LocalMove(t, position, 0.35f)->SetEase(engine::Ease::Linear);
        return;
    }
    isFocusIn = true;
    ring->SetActive(true);
    t.SetLocalPosition(position);
    t.SetLocalScale(glm::vec3(BlownUp));
    engine::ObjectTweens::Scale(t, glm::vec3(scale), 0.35f)->SetEase(engine::Ease::Linear).SetDelay(delay);
}

// Opens the ring up without deactivating it. With isFocusIn cleared, the next focus starts from a
// blown-up ring again instead of sliding over from the old place.
void PanelBattleTutorial::outFocus()
{
    if (engine::GameObject* ring = StepFocus.Get())
        engine::ObjectTweens::Scale(ring->GetTransform(), glm::vec3(BlownUp), 0.2f)->SetEase(engine::Ease::Linear);
    isFocusIn = false;
    SetShown(FingerTeacher, false);
    SetShown(TeachText, false);
}

// Moves the ring and shows the hand only once the ring has arrived, so the hand is hidden first.
// When the ring first comes in it is placed directly on the target and moveTime has no effect.
void PanelBattleTutorial::showFocusWithFinger(glm::vec3 focus, float moveTime, glm::vec3 hand, float scale)
{
    SetShown(FingerTeacher, false);
    engine::GameObject* ring = StepFocus.Get();
    if (!ring)
        return;
    engine::Transform& t = ring->GetTransform();
    engine::Ref<engine::GameObject> finger = FingerTeacher.Get();
    auto showHand = [finger, hand] {
        if (engine::GameObject* shown = finger.Get()) {
            shown->GetTransform().SetLocalPosition(hand);
            shown->SetActive(true);
        }
    };
    if (isFocusIn) {
        // Earlier tweens on the ring are stopped first, as a move still running would pull against
        // the new one and its completion could put the hand at the old spot.
        engine::TweenManager::Default().KillTarget(&t);
        engine::ObjectTweens::Scale(t, glm::vec3(scale), 0.35f)->SetEase(engine::Ease::Linear);
        engine::ObjectTweens::LocalMove(t, focus, moveTime)->SetEase(engine::Ease::Linear).OnComplete(showHand);
        return;
    }
    isFocusIn = true;
    ring->SetActive(true);
    t.SetLocalPosition(focus);
    t.SetLocalScale(glm::vec3(20.0f));
    engine::ObjectTweens::Scale(t, glm::vec3(scale), 0.35f)->SetEase(engine::Ease::Linear).OnComplete(showHand);
}

// Fills the list of goals; an empty text leaves its row hidden, so a lesson with two goals passes
// an empty third string. All labels start grey, and MissionShow lights them one by one.
void PanelBattleTutorial::MissionSet(const std::array<std::string, 3>& texts)
{
    for (std::size_t i = 0; i < missionData.size(); ++i) {
        mssionNote& row = missionData[i];
        SetShown(row.Mission, false);
        if (i < texts.size() && !texts[i].empty())
            row.set(texts[i]);
        SetLabelColor(row.lbMission.Get(), 0.5f);
    }
    // Re-enabled, the list lays the goals just shown out again, one under
    // another.
    if (engine::UIGrid* grid = gridMission.Get()) {
        grid->SetEnabled(false);
        grid->SetEnabled(true);
        grid->Reposition();
    }
    // The marker is hidden at scale zero and the line flattened, because MissionShow grows both
    // from whatever scale they have.
    if (engine::GameObject* marker = MissionSword.Get()) {
        marker->SetActive(false);
        marker->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    if (engine::GameObject* line = MissionLine.Get())
        line->GetTransform().SetLocalScale(glm::vec3(1.0f, 0.0f, 0.0f));
    Restart(fxMission);
}

void PanelBattleTutorial::MissionShow(int index)
{
    if (index < 0 || index >= static_cast<int>(missionData.size()))
        return;
    // Rows before the index keep their colour. With index 1, rows 1 and 2 turn grey, row 0 stays
    // as it was, and row 1 is then lit below.
    for (std::size_t i = static_cast<std::size_t>(index); i < missionData.size(); ++i)
        SetLabelColor(missionData[i].lbMission.Get(), 0.5f);
    if (engine::GameObject* marker = MissionSword.Get()) {
        marker->SetActive(true);
        engine::Ref<engine::GameObject> line = MissionLine.Get();
        engine::ObjectTweens::Scale(marker->GetTransform(), glm::vec3(1.0f), 0.3f)
            ->SetEase(engine::Ease::OutBack)
            .OnComplete([line] {
                if (engine::GameObject* bar = line.Get()) {
                    bar->GetTransform().SetLocalScale(glm::vec3(1.0f, 0.0f, 0.0f));
                    engine::ObjectTweens::Scale(bar->GetTransform(), glm::vec3(1.0f, 1.0f, 0.0f), 0.3f);
                }
            });
        const mssionNote& row = missionData[static_cast<std::size_t>(index)];
        if (engine::GameObject* rowObject = row.Mission.Get()) {
            // The marker is moved under the row of the current goal, and its position is set
            // afterwards because it is relative to that row.
            marker->GetTransform().SetParent(&rowObject->GetTransform(), false);
            marker->GetTransform().SetLocalPosition({14.0f, 0.0f, 0.0f});
        }
    }
    SetLabelColor(missionData[static_cast<std::size_t>(index)].lbMission.Get(), 1.0f);
    Restart(fxMissionDone);
}

// Plays MissionShow backwards: the line folds up in half a second, then the marker shrinks in
// another half, one second in all. Without a line the marker stays as it is.
void PanelBattleTutorial::MissionClear()
{
    engine::GameObject* line = MissionLine.Get();
    if (!line)
        return;
    engine::Ref<engine::GameObject> marker = MissionSword.Get();
    const glm::vec3 scale = line->GetTransform().LocalScale();
    engine::ObjectTweens::Scale(line->GetTransform(), {scale.x, 0.0f, scale.z}, 0.5f)->OnComplete([marker] {
        if (engine::GameObject* sword = marker.Get())
            engine::ObjectTweens::Scale(sword->GetTransform(), glm::vec3(0.0f), 0.5f)->SetEase(engine::Ease::InBack);
    });
}

void PanelBattleTutorial::MissionHide()
{
    for (mssionNote& row : missionData)
        SetShown(row.Mission, false);
}

// Plays a clip only if the requested voice set fits the player's language; the Chinese set serves
// both BIG5 and CHS. A script can therefore ask for both sets and at most one is heard, and other
// languages stay silent. Level counts from 1 and clip from 0; values out of range are ignored.
void PanelBattleTutorial::TutSoundPlayer(int level, int clip, etutSoundMode mode)
{
    using Language = VyrGlobal::eLanguageMode;
    const Language language = VyrGlobal::Instance().languageMode();
    const std::array<Voices, 5>* sets = nullptr;
    if (mode == etutSoundMode::ENG && language == Language::ENG)
        sets = &enTutSound;
    else if (mode == etutSoundMode::BIG5 && (language == Language::BIG5 || language == Language::CHS))
        sets = &big5TutSound;
    if (!sets || level < 1 || level > 5)
        return;
    const Voices& set = (*sets)[static_cast<std::size_t>(level - 1)];
    if (clip < 0 || clip >= static_cast<int>(set.size()))
        return;
    if (QXUIPlaysound* sound = set[static_cast<std::size_t>(clip)].Get())
        sound->PlaySingle();
}

void PanelBattleTutorial::onTutStageWin()
{
    TutorialStageEnd::onTutStageWin({StepWin, sword, groupBtn, btnRetry, btnNext});
}

void PanelBattleTutorial::OnRetry(engine::GameObject&)
{
    goTutStage(GameGlobal::StageID);
}

void PanelBattleTutorial::OnNext(engine::GameObject&)
{
    goTutStage(GameGlobal::StageID + 1);
}

// Passes the panel's own reset along as a callback, so the same overlay can serve the stage that
// follows, and returns the answer of TutorialStageEnd unchanged.
bool PanelBattleTutorial::goTutStage(int stage)
{
    return TutorialStageEnd::goTutStage(stage, [this] { PanelBattleTutorialInit(); });
}

void PanelBattleTutorial::OnShowItem(engine::GameObject&)
{
    engine::GameObject* card = Item.Get();
    if (!card)
        return;
    SetShown(ItemBack, true);
    SetShown(StepItem, true);
    SetShown(StepWin, false);
    // The callbacks take copies of the references instead of the panel, and each part is looked up
    // again when they run. The first exchanges the card's back for its front, the second brings up
    // the effect and the buttons.
    engine::Ref<WeaponCardHandler> front = ItemCard;
    engine::Ref<engine::GameObject> back = ItemBack, fx = fxItemCard, buttons = groupBtn;
    TutorialStageEnd::FlipCard(
        *card,
        [front, back] {
            if (WeaponCardHandler* shown = front.Get())
                shown->SetActive(true);
            SetShown(back, false);
        },
        [fx, buttons] {
            SetShown(fx, true);
            SetShown(buttons, true);
        });
}

// ---- the script helpers

void PanelBattleTutorial::Voice(int level, int clip, int engClip)
{
    TutSoundPlayer(level, clip, etutSoundMode::BIG5);
    if (engClip >= 0)
        TutSoundPlayer(level, engClip, etutSoundMode::ENG);
}

void PanelBattleTutorial::Focus(float x, float y, float scale, glm::vec3 anchor)
{
    showFocus(glm::vec3(x, y, FocusZ) + anchor, scale, 0.0f);
}

// The anchor shifts ring and hand alike, so they keep their distance from each other. The move
// takes 0.35 seconds, as long as the change of size, so both end together.
void PanelBattleTutorial::Ring(float x, float y, float hx, float hy, float scale, glm::vec3 anchor)
{
    showFocusWithFinger(glm::vec3(x, y, FocusZ) + anchor, 0.35f, glm::vec3(hx, hy, FocusZ) + anchor, scale);
}

// The finger appears 60 to the left of x and half a second later than the delay says, as
// showDotFinger adds both.
void PanelBattleTutorial::TapHand(float x, float y, float delay)
{
    showDotFinger({x, y, 0.0f}, delay);
}

void PanelBattleTutorial::Hand(bool shown) { SetShown(FingerTeacher, shown); }
// Taps on this area lead to OnClear, so a script opens it when a message may be tapped away.
void PanelBattleTutorial::TapArea(bool shown) { SetShown(allcollider, shown); }
void PanelBattleTutorial::Blocker(bool shown) { SetShown(allBlock, shown); }
void PanelBattleTutorial::Backdrop(bool shown) { SetShown(BlackBack, shown); }

// Sets the angle about the z axis rather than adding to it, so zero puts the hand upright again
// whatever came before.
void PanelBattleTutorial::TurnHand(float degrees)
{
    if (engine::GameObject* hand = FingerTeacher.Get())
        hand->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

} // namespace game
