// The step scripts of the three lessons (stages 61, 62 and 63): for the step
// the battle scene announced, the show branch while its hint is up and the
// player has not acted, else the clear branch. Positions are local to the
// overlay, laid out for a design height of 1280.
#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"

namespace game {

namespace {

using S = TutorialStep;

// An empty reference is skipped, so a template part that is not there costs the hint that piece
// and nothing else. The tween callback in T3UseSummonSkill0102 relies on this too, because it runs
// later, when the object may no longer resolve.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

// In the cover lists, `covered` true puts the cover over the control and false lifts it so the
// control can be used. An index past the end of the list is ignored, so a shorter list in the
// template does no harm.
void SetCover(std::vector<engine::Ref<engine::GameObject>>& covers, std::size_t index, bool covered)
{
    if (index < covers.size())
        SetShown(covers[index], covered);
}

// Overwrites a single field, so the last step reported is the one that stands. Neither helper
// needs the panel, which is why the timers that only report a step capture nothing.
void ClearStep(S step) { TutorialState::Instance().eClearStep = step; }
// Changes the step alone: it neither raises the message flag nor marks the overlay dirty. A script
// that wants the new step to run at once has to call MarkUIDirty itself, as the stage 63 script
// does.
void Announce(S step) { TutorialState::Instance().eMessageStep = step; }

// The same value as the default anchor of Focus and Ring; passing it by name states that a
// position is meant without an edge offset.
constexpr glm::vec3 NoAnchor{0.0f};

} // namespace

// ---- stage 61: moving, a normal attack, ending the turn, healing

void PanelBattleTutorial::MessageType001()
{
    // A reference to a member, so the timers below may capture `b` by reference: it still names
    // the panel's own list after this method has returned.
    Bubbles& b = tutorialStepType001;
    // Taken once, before either branch runs. The branches change the state this depends on, for
    // instance when closeMessage takes the hint down, so asking again further down could give the
    // other answer.
    const bool show = ShowBranch();
    switch (TutorialState::Instance().eMessageStep) {
    case S::T1QuestInfo:
        if (show) {
            Blocker(true);
            TapArea(false);
            showFocus({-57.0f, 64.0f, -2000.0f}, 1.7f, 2.0f);
            // After only schedules and returns, so the bubble on the next line is up at once and
            // the voice follows 0.4 seconds later. The blocker goes at 4.1 seconds, together with
            // the second clip.
            After(0.4f, [this] { Voice(1, 0, 0); });
            showMessage(b, 0);
            After(4.1f, [this] {
                Blocker(false);
                Voice(1, 1, 1);
            });
        } else {
            HideDotFinger();
            closeMessage(b, 0);
            // Lesson one has two goals, but MissionSet takes three texts, so the last is empty.
            // The position is the index used later: MissionShow(0) in T1WalkArea is walking and
            // attacking, MissionShow(1) in T1HealLand01 is healing.
            MissionType001 = {GetUIString(WalkAndAttackString), GetUIString(HealOnGroundString), std::string()};
            MissionSet(MissionType001);
            outFocus();
            TapArea(false);
            ClearStep(S::T1QuestInfo);
        }
        break;
    case S::T1WalkInfo:
        if (show) {
            Voice(1, 2, 2);
            showMessage(b, 1);
            Focus(12.0f, -352.0f, 2.0f);
            TapHand(385.0f, -292.0f);
            // The tap area opens 1.5 seconds after the hint appears, so a tap made out of haste
            // does not dismiss the text before it can be read.
            After(1.5f, [this] { TapArea(true); });
        } else {
            HideDotFinger();
            closeMessage(b, 1);
            outFocus();
            Hand(false);
            TapArea(false);
            ClearStep(S::T1WalkInfo);
        }
        break;
    case S::T1WalkArea:
        if (show) {
            After(1.0f, [this, &b] {
                MissionShow(0);
                Voice(1, 3, 3);
                showMessage(b, 3);
                Ring(-25.0f, -177.0f, -50.0f, -192.0f, 4.0f);
            });
        } else {
            HideDotFinger();
            _isLoopFinger = false;
            // Has to come before the After below: KillTimers cancels every pending timer, so in
            // the other order it would also cancel the one that reports the step. Here it stops
            // the one-second timer of the show branch from raising the hint after the player has
            // already moved.
            KillTimers();
            closeMessage(b, 3);
            outFocus();
            After(0.8f, [] { ClearStep(S::T1WalkArea); });
        }
        break;
    case S::T1NormalAtk01:
        if (show) {
            Voice(1, 4, 4);
            // Covers the first hero skill button, so that the step is done with a normal attack
            // and not with the skill.
            SetCover(coSKill, 0, true);
            Ring(-57.0f, 72.0f, -54.0f, 33.0f, 1.7f);
            showMessage(b, 4);
        } else {
            outFocus();
            closeMessage(b, 4);
            HideDotFinger();
            // The step is reported 0.8 seconds after the hint goes. The end-turn step is then
            // named as the next one, but the hint itself still waits for the message flag and a
            // dirty mark.
            After(0.8f, [] {
                ClearStep(S::T1NormalAtk01);
                Announce(S::T1EndTurn);
            });
        }
        break;
    case S::T1EndTurn:
        if (show) {
            MissionClear();
            Voice(1, 5, 5);
            // The end-turn button is covered during the lesson and lifted just for the steps that
            // ask for it; the clear branch puts the cover back. Lifting it without that would let
            // the player end the turn in the middle of a later step.
            SetShown(coTurn, false);
            Ring(24.0f, 530.0f, 33.0f, 464.0f, 1.96f, localTopAnchor);
            showMessage(b, 5);
            // Tells the HUD that pressing end turn completes this step, much as `skillBtnNum` does
            // for a skill button. The clear branch does not lower it.
            isEndturnClear = true;
        } else {
            SetShown(coTurn, true);
            closeMessage(b, 5);
            HideDotFinger();
            Hand(false);
            outFocus();
            ClearStep(S::T1EndTurn);
        }
        break;
    case S::T1HealLand01:
        if (show) {
            // The goal, the voice, the bubble and the marked ground appear together after a
            // second. HealLandGrid belongs to this hint alone, so the clear branch switches it off
            // again.
            After(1.0f, [this, &b] {
                MissionShow(1);
                Voice(1, 6, 6);
                showMessage(b, 6);
                SetShown(HealLandGrid, true);
                Ring(-63.0f, -203.0f, -51.0f, -410.0f, 4.0f);
            });
        } else {
            closeMessage(b, 6);
            outFocus();
            HideDotFinger();
            SetShown(HealLandGrid, false);
            After(1.0f, [this] {
                ClearStep(S::T1HealLand01);
                Hand(false);
            });
        }
        break;
    case S::T1HealLand02:
        if (show) {
            SetShown(coTurn, false);
            Voice(1, 7, 7);
            Ring(24.0f, 530.0f, 33.0f, 464.0f, 1.96f, localTopAnchor);
            showMessage(b, 7);
            isEndturnClear = true;
            isEndturnRed = true;
        } else {
            SetShown(coTurn, true);
            Hand(false);
            closeMessage(b, 7);
            // The ring is moved and not removed here: it stays on this spot for the 2.5 seconds
            // until the goal is ticked off and the step reported. The outFocus in T1Win takes it
            // down.
            Focus(-53.0f, -377.0f, 1.7f);
            HideDotFinger();
            After(2.5f, [this] {
                MissionClear();
                Voice(1, 8, 8);
                ClearStep(S::T1HealLand02);
            });
        }
        break;
    case S::T1Fin:
        if (show) {
            // Holds input during the second before the closing bubble is up. The timer must
            // release it before the tap area can be of use, since a tap is what ends this step.
            Blocker(true);
            After(1.0f, [this, &b] {
                TapHand(371.0f, -132.0f);
                Blocker(false);
                TapArea(true);
                MissionHide();
                showMessage(b, 8);
                Backdrop(true);
            });
        } else {
            HideDotFinger();
            closeMessage(b, 8);
            Backdrop(false);
            // Unlike the end-turn steps, which put the cover back when they clear, this leaves the
            // end-turn button uncovered once the guided part is over.
            SetShown(coTurn, false);
            TapArea(false);
            ClearStep(S::T1Fin);
        }
        break;
    // The win step has no hint to wait for, so it ignores `show` and runs the same way in both
    // cases. The blocker covers the half second until the win screen takes over.
    case S::T1Win:
        HideDotFinger();
        Blocker(true);
        outFocus();
        After(0.5f, [this] {
            Voice(1, 9, 9);
            Hand(false);
            Blocker(false);
            onTutStageWin();
        });
        break;
    // A step that belongs to another lesson, or to none, changes nothing here.
    default:
        break;
    }
}

// ---- stage 62: minions, a skill, tap-through hints, buying, a last move

void PanelBattleTutorial::MessageType002()
{
    Bubbles& b = tutorialStepType002;
    const bool show = ShowBranch();
    switch (TutorialState::Instance().eMessageStep) {
    case S::T2QuestInfo:
        if (show) {
            Blocker(true);
            TapArea(false);
            showMessage(b, 0);
            After(2.5f, [this] { Voice(2, 2, 2); });
            After(3.1f, [this] {
                Blocker(false);
                Backdrop(true);
            });
        } else {
            closeMessage(b, 0);
            Backdrop(false);
            // All three goals are used in this lesson: row 0 is shown in T2UseSkill010101, row 1
            // in T2Buy01 and row 2 in T2WalkArea04. Each is cleared by a MissionClear before the
            // next row is shown.
            MissionType002 = {GetUIString(UseSkillString), GetUIString(BuyWeaponString), GetUIString(WalkToMarkString)};
            MissionSet(MissionType002);
            outFocus();
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T2QuestInfo);
        }
        break;
    case S::T2Minion:
        if (show) {
            After(1.0f, [this] { TapArea(true); });
            Voice(2, 3, 3);
            // The -1 marks a line without an English clip, so the two numberings drift apart:
            // T2WalkArea01 passes 5 and 4, and after the second such line in T2Buy02, T2Buy03
            // passes 16 and 14. A clip added to one list shifts the later indexes of that list
            // alone.
            After(2.0f, [this] { Voice(2, 4, -1); });
            TapHand(371.0f, -117.0f);
            // An oval ring over the minions; the focus flag is left alone.
            if (engine::GameObject* ring = StepFocus.Get()) {
                ring->SetActive(true);
                ring->GetTransform().SetLocalPosition({67.0f, 277.0f, -2000.0f});
                // The scale differs per axis, 2.8 wide and 1.5 high, which showFocus cannot do
                // with its single scale value; that is why the ring is driven directly here.
                engine::ObjectTweens::Scale(ring->GetTransform(), {2.8f, 1.5f, 1.7f}, 0.4f)
                    ->SetEase(engine::Ease::Linear);
            }
            showMessage(b, 1);
        } else {
            closeMessage(b, 1);
            outFocus();
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T2Minion);
        }
        break;
    case S::T2WalkArea01:
        if (show) {
            After(1.0f, [this, &b] {
                Voice(2, 5, 4);
                showMessage(b, 2);
                Ring(-4.0f, -183.0f, -52.0f, -76.0f, 4.0f);
            });
        } else {
            closeMessage(b, 2);
            outFocus();
            HideDotFinger();
            ClearStep(S::T2WalkArea01);
        }
        break;
    case S::T2NormalAtk00:
        if (show) {
            SetCover(coSKill, 0, true);
            Ring(-52.0f, 62.0f, -50.0f, 28.0f, 1.7f);
            showMessage(b, 3);
        } else {
            closeMessage(b, 3);
            outFocus();
            HideDotFinger();
            ClearStep(S::T2NormalAtk00);
            // The next step is named at once, without the delay the first lesson uses after its
            // attack. As there, the step is all that changes: the hint still needs the message
            // flag and a dirty mark.
            Announce(S::T2EndTurn01);
        }
        break;
    case S::T2EndTurn01:
        if (show) {
            Voice(2, 6, 5);
            SetShown(coTurn, false);
            Ring(24.0f, 530.0f, 33.0f, 464.0f, 1.96f, localTopAnchor);
            showMessage(b, 4);
            isEndturnClear = true;
            isEndturnRed = true;
        } else {
            SetShown(coTurn, true);
            closeMessage(b, 4);
            outFocus();
            HideDotFinger();
            ClearStep(S::T2EndTurn01);
        }
        break;
    case S::T2UseSkill010101:
        if (show) {
            MissionShow(0);
            Voice(4, 3, 3);
            Ring(-128.0f, -526.0f, -121.0f, -585.0f, 2.0f, localBottomAnchor);
            // The number is the position in `coSKill` plus one: button 1 is the cover at index 0,
            // lifted on the next line. The two must agree, or the button the player can reach is
            // not the one that clears the step.
            skillBtnNum = 1;
            SetCover(coSKill, 0, false);
            showMessage(b, 5);
        } else {
            HideDotFinger();
            Hand(false);
            closeMessage(b, 5);
            ClearStep(S::T2UseSkill010101);
            // Back to none, so a later press of the same button cannot clear a step that did not
            // ask for it. The ring is left up, since the target step that follows moves it from
            // the button to the board.
            skillBtnNum = -1;
            SetCover(coSKill, 0, true);
        }
        break;
    case S::T2UseSkill010102:
        if (show) {
            // The skill is chosen and now needs a target, so the ring leaves the button for a
            // place on the board. No bottom anchor is passed, because the board does not move with
            // the lower edge.
            Ring(61.0f, -36.0f, 58.0f, 31.0f, 4.0f);
            showMessage(b, 6);
            Voice(2, 7, 6);
        } else {
            outFocus();
            HideDotFinger();
            closeMessage(b, 6);
            Hand(false);
            SetCover(coSKill, 0, true);
            ClearStep(S::T2UseSkill010102);
        }
        break;
    case S::T2NormalAtk01:
        if (show) {
            Voice(2, 8, 7);
            Ring(168.0f, 62.0f, 200.0f, 28.0f, 1.7f);
        } else {
            outFocus();
            // No bubble to close: the flag goes directly.
            TutorialState::Instance().tutorialMessageOn = false;
            // Gives the attack 0.8 seconds on screen before the battle scene hears that the step
            // is done. The hint is already gone by then.
            After(0.8f, [] { ClearStep(S::T2NormalAtk01); });
        }
        break;
    case S::T2KillGet:
        if (show) {
            Blocker(true);
            After(1.0f, [this, &b] {
                TapHand(371.0f, -340.0f);
                Blocker(false);
                Voice(2, 9, 8);
                TapArea(true);
                Focus(284.0f, -452.0f, 2.0f, localBottomAnchor);
                showMessage(b, 7);
            });
        } else {
            // There is no outFocus here, nor in the clear branches of T2Potion01, T2Potion02 and
            // T2WalkArea03. The ring stays up and the next hint moves it, until T2Buy01 clears and
            // takes it down.
            HideDotFinger();
            closeMessage(b, 7);
            TapArea(false);
            Hand(false);
            ClearStep(S::T2KillGet);
        }
        break;
    case S::T2Potion01:
        if (show) {
            Blocker(true);
            After(0.5f, [this, &b] {
                MissionClear();
                TapHand(371.0f, 101.0f);
                Voice(2, 10, 9);
                Blocker(false);
                TapArea(true);
                Focus(61.0f, 62.0f, 1.7f);
                showMessage(b, 8);
            });
        } else {
            HideDotFinger();
            closeMessage(b, 8);
            Hand(false);
            TapArea(false);
            ClearStep(S::T2Potion01);
        }
        break;
    case S::T2Potion02:
        if (show) {
            TapHand(371.0f, 40.0f);
            TapArea(true);
            Voice(2, 11, 10);
            Focus(288.0f, -56.0f, 1.7f);
            showMessage(b, 9);
        } else {
            HideDotFinger();
            closeMessage(b, 9);
            Hand(false);
            TapArea(false);
            ClearStep(S::T2Potion02);
        }
        break;
    case S::T2WalkArea03:
        if (show) {
            Voice(2, 12, 11);
            TapArea(true);
            showMessage(b, 10);
            Ring(128.0f, -5.0f, 280.0f, -90.0f, 4.0f);
            // The delay of one second lets the pointing hand on the ground be seen first; the tap
            // hand then shows that a tap is enough to go on.
            TapHand(371.0f, 222.0f, 1.0f);
        } else {
            HideDotFinger();
            TapArea(false);
            Hand(false);
            closeMessage(b, 10);
            ClearStep(S::T2WalkArea03);
        }
        break;
    case S::T2Buy01:
        if (show) {
            MissionShow(1);
            Voice(2, 13, 12);
            SetShown(coStore, false);
            Ring(329.0f, -470.0f, 316.0f, -515.0f, 1.85f, localBottomAnchor);
            showMessage(b, 11);
            // Puts the store in the mode in which buying counts towards the lesson. Neither this
            // nor the cover lifted above is undone anywhere in this script.
            isBuyMode = true;
            ClientPrefs::SetIsBattleStoreDetail(true);
        } else {
            HideDotFinger();
            closeMessage(b, 11);
            outFocus();
            Hand(false);
            ClearStep(S::T2Buy01);
        }
        break;
    // The braces give `slide` a scope of its own; without them the case labels below would jump
    // past its initialization, which does not compile.
    case S::T2Buy02: {
        // One pass of the drag gesture: the hand jumps to the start at (-260, 1) and glides to
        // (-67, -518) in 0.35 seconds. The timers copy this lambda, because the local one is gone
        // by the time they fire.
        auto slide = [this] {
            if (engine::GameObject* hand = FingerTeacher.Get()) {
                hand->GetTransform().SetLocalPosition({-260.0f, 1.0f, -2000.0f});
                engine::ObjectTweens::LocalMove(hand->GetTransform(), {-67.0f, -518.0f, -2000.0f}, 0.35f)
                    ->SetEase(engine::Ease::Linear);
            }
        };
        if (show) {
            Blocker(true);
            // The gesture repeats by marking the overlay dirty: each run of the script with the
            // flag set waits 1.3 seconds, slides the hand and asks for the next run. With 0.35
            // seconds of movement, the hand rests for about 0.95 seconds between slides.
            if (_isLoopFinger) {
                After(1.3f, [this, slide] {
                    slide();
                    MarkUIDirty();
                });
            } else {
                Voice(2, 14, 13);
                After(1.0f, [this, slide, &b] {
                    if (engine::GameObject* hand = FingerTeacher.Get()) {
                        hand->GetTransform().SetLocalPosition({-260.0f, 1.0f, -2000.0f});
                        hand->SetActive(true);
                    }
                    Blocker(false);
                    After(0.2f, slide);
                    showMessage(b, 12);
                    SetShown(coGroup, false);
                    // Ends the first pass and starts the loop: the dirty mark below runs the
                    // script again, which now takes the repeating branch and does not replay the
                    // voice or show the bubble a second time.
                    _isLoopFinger = true;
                    MarkUIDirty();
                });
                After(2.5f, [this] { Voice(2, 15, -1); });
            }
        } else {
            HideDotFinger();
            closeMessage(b, 12);
            outFocus();
            Hand(false);
            // Both are needed to stop the loop. Lowering the flag ends the repeating branch, and
            // KillTimers drops the slide already waiting, which would otherwise move the hand and
            // mark the overlay dirty during a later step.
            _isLoopFinger = false;
            KillTimers();
            ClearStep(S::T2Buy02);
        }
        break;
    }
    case S::T2Buy03:
        if (show) {
            MissionClear();
            Voice(2, 16, 14);
            if (engine::GameObject* ring = StepFocus.Get()) {
                engine::ObjectTweens::LocalMove(ring->GetTransform(), {-276.0f, -614.0f, -2000.0f}, 0.35f)
                    ->SetEase(engine::Ease::Linear);
                engine::ObjectTweens::Scale(ring->GetTransform(), glm::vec3(2.0f), 0.4f)->SetEase(engine::Ease::Linear);
            }
            if (engine::GameObject* hand = FingerTeacher.Get()) {
                hand->GetTransform().SetLocalPosition({-314.0f, -548.0f, -2000.0f});
                hand->SetActive(true);
            }
            // The hand is one object shared by the hints, so a turn lasts until it is undone. The
            // clear branch sets it back to 0, or the next hint would point the wrong way.
            TurnHand(140.0f);
            showMessage(b, 13);
        } else {
            // Puts back the cover that T2Buy02 lifted; it stays off across both steps because the
            // purchase spans them.
            SetShown(coGroup, true);
            TurnHand(0.0f);
            closeMessage(b, 13);
            outFocus();
            HideDotFinger();
            Hand(false);
            ClearStep(S::T2Buy03);
        }
        break;
    case S::T2WalkArea04:
        if (show) {
            After(1.0f, [this, &b] {
                MissionShow(2);
                Voice(2, 17, 15);
                showMessage(b, 14);
                Ring(177.0f, -2.0f, 285.0f, -86.0f, 4.0f);
                Blocker(false);
            });
        } else {
            _isLoopFinger = false;
            // Comes before the After at the end of this branch, which it would otherwise cancel
            // along with the pending show timer.
            KillTimers();
            closeMessage(b, 14);
            outFocus();
            HideDotFinger();
            After(1.5f, [] { ClearStep(S::T2WalkArea04); });
        }
        break;
    case S::T2Fin:
        if (show) {
            MissionClear();
            Voice(2, 18, 16);
            TapHand(371.0f, -132.0f);
            MissionHide();
            TapArea(true);
            showMessage(b, 15);
            Backdrop(true);
        } else {
            closeMessage(b, 15);
            Hand(false);
            Backdrop(false);
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T2Fin);
        }
        break;
    case S::T2Win:
        outFocus();
        Blocker(true);
        After(0.5f, [this] {
            Hand(false);
            Blocker(false);
            onTutStageWin();
        });
        break;
    default:
        break;
    }
}

// ---- stage 63: the summon skills, a normal attack, the three hero skills

void PanelBattleTutorial::MessageType003()
{
    Bubbles& b = tutorialStepType003;
    const bool show = ShowBranch();
    switch (TutorialState::Instance().eMessageStep) {
    case S::T3QuestInfo:
        if (show) {
            TapArea(false);
            Blocker(true);
            After(0.4f, [this] { Voice(3, 0, 0); });
            showMessage(b, 0);
            After(2.5f, [this] {
                Blocker(false);
                Backdrop(true);
            });
        } else {
            closeMessage(b, 0);
            Backdrop(false);
            // The three goals of this lesson, again in the order MissionShow counts them: 0 in
            // T3TowerAtk, 1 in T3UseSkill0101 and 2 in T3UseSkill0301.
            MissionType003 = {GetUIString(SummonHelpersString), GetUIString(UseThreeSkillsString), GetUIString(DefeatHeroString)};
            MissionSet(MissionType003);
            outFocus();
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T3QuestInfo);
        }
        break;
    case S::T3TowerAtk:
        if (show) {
            MissionShow(0);
            Voice(3, 1, 1);
            TapArea(true);
            Focus(86.0f, 295.0f, 3.61f);
            showMessage(b, 1);
            TapHand(386.0f, -291.0f);
        } else {
            closeMessage(b, 1);
            outFocus();
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T3TowerAtk);
        }
        break;
    case S::T3UseSummonSkill0101:
        if (show) {
            Voice(3, 2, 2);
            Hand(false);
            Blocker(true);
            After(1.0f, [this, &b] {
                Blocker(false);
                SetCover(coSummon, 0, false);
                TurnHand(-130.0f);
                Ring(218.0f, -536.0f, 180.0f, -534.0f, 1.88f, localBottomAnchor);
                showMessage(b, 2);
                // Summon buttons are numbered on from the hero skills: 4 is `coSummon` index 0 and
                // 5 is index 1. The number is set inside the timer, so a press during the blocked
                // second does not count.
                skillBtnNum = 4;
            });
        } else {
            // The hint stays up through the target step, announced here.
            HideDotFinger();
            TurnHand(0.0f);
            ClearStep(S::T3UseSummonSkill0101);
            skillBtnNum = -1;
            Announce(S::T3UseSummonSkill0102);
            // The bubble was not closed, so the hint still counts as up, and the click mark is
            // cleared after this run. The run asked for here therefore takes the show branch of
            // the step just announced. Without the mark the overlay would stay on the button.
            MarkUIDirty();
        }
        break;
    case S::T3UseSummonSkill0102:
        if (show) {
            // Covers the summon button again as soon as it has been used, while the player picks
            // the target.
            SetCover(coSummon, 0, true);
            Voice(3, 3, 3);
            Blocker(true);
            Hand(false);
            if (engine::GameObject* ring = StepFocus.Get()) {
                // The callback below holds references to the hand and the block instead of `this`,
                // so it does not touch the panel when the tween ends.
                engine::Ref<engine::GameObject> hand = FingerTeacher.Get();
                engine::Ref<engine::GameObject> block = allBlock.Get();
                engine::ObjectTweens::Scale(ring->GetTransform(), glm::vec3(4.0f), 0.35f)->SetEase(engine::Ease::Linear);
                engine::ObjectTweens::LocalMove(ring->GetTransform(), {117.0f, 0.0f, -2000.0f}, 0.35f)
                    ->SetEase(engine::Ease::Linear)
                    .OnComplete([hand, block] {
                        SetShown(block, false);
                        if (engine::GameObject* shown = hand.Get()) {
                            shown->GetTransform().SetLocalPosition({197.0f, -78.0f, -2000.0f});
                            shown->SetActive(true);
                        }
                    });
            }
        } else {
            closeMessage(b, 2);
            outFocus();
            HideDotFinger();
            Hand(false);
            ClearStep(S::T3UseSummonSkill0102);
            // The step is reported straight away and the goal is ticked off 0.8 seconds later,
            // unlike the attack steps, which hold back the report itself.
            After(0.8f, [this] { MissionClear(); });
        }
        break;
    case S::T3NormalAtk:
        if (show) {
            After(1.0f, [this, &b] {
                Ring(62.0f, -43.0f, 61.0f, -80.0f, 1.7f);
                showMessage(b, 3);
            });
        } else {
            closeMessage(b, 3);
            outFocus();
            HideDotFinger();
            After(0.8f, [] { ClearStep(S::T3NormalAtk); });
        }
        break;
    case S::T3UseSkill0101:
        if (show) {
            MissionShow(1);
            Voice(3, 4, 4);
            Ring(-128.0f, -526.0f, -121.0f, -585.0f, 2.0f, localBottomAnchor);
            skillBtnNum = 1;
            SetCover(coSKill, 0, false);
            showMessage(b, 4);
        } else {
            closeMessage(b, 4);
            HideDotFinger();
            ClearStep(S::T3UseSkill0101);
            skillBtnNum = -1;
            SetCover(coSKill, 0, true);
        }
        break;
    case S::T3UseSkill0102:
        if (show) {
            Ring(61.0f, 62.0f, 60.0f, 33.0f, 4.0f);
            showMessage(b, 5);
        } else {
            closeMessage(b, 5);
            HideDotFinger();
            Hand(false);
            outFocus();
            After(0.8f, [] { ClearStep(S::T3UseSkill0102); });
        }
        break;
    case S::T3UseSkill0103:
        if (show) {
            TapHand(386.0f, -322.0f);
            TapArea(true);
            Focus(-128.0f, -526.0f, 2.0f, localBottomAnchor);
            showMessage(b, 6);
        } else {
            closeMessage(b, 6);
            TapArea(false);
            HideDotFinger();
            ClearStep(S::T3UseSkill0103);
        }
        break;
    case S::T3UseSkill0104:
        if (show) {
            TapHand(386.0f, -318.0f);
            Voice(3, 5, 5);
            Hand(false);
            TapArea(true);
            Focus(82.0f, -851.0f, 4.0f);
            showMessage(b, 7);
        } else {
            closeMessage(b, 7);
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T3UseSkill0104);
        }
        break;
    case S::T3UseSkill0201:
        if (show) {
            Blocker(true);
            // Everything the step needs, `skillBtnNum` included, is set after the half second of
            // blocked input, so the second skill button cannot clear the step before its hint is
            // visible.
            After(0.5f, [this, &b] {
                MissionClear();
                Voice(3, 6, 6);
                Blocker(false);
                SetCover(coSKill, 1, false);
                skillBtnNum = 2;
                TurnHand(130.0f);
                Ring(-7.0f, -531.0f, 18.0f, -511.0f, 1.85f, localBottomAnchor);
                showMessage(b, 8);
            });
        } else {
            Hand(false);
            HideDotFinger();
            TurnHand(0.0f);
            ClearStep(S::T3UseSkill0201);
            skillBtnNum = -1;
            // Works as in T3UseSummonSkill0101: bubble 8 stays up through the choice of the target
            // and is closed by the clear branch of T3UseSkill0202.
            Announce(S::T3UseSkill0202);
            MarkUIDirty();
        }
        break;
    case S::T3UseSkill0202:
        if (show) {
            SetCover(coSKill, 1, true);
            Ring(64.0f, -41.0f, 61.0f, -78.0f, 1.85f);
        } else {
            closeMessage(b, 8);
            outFocus();
            HideDotFinger();
            After(1.0f, [this] {
                SetShown(coTurn, false);
                // Stage 63 has no end-turn step of its own, so the button is uncovered and pointed
                // out here, after the old ring and hand are gone. The height of 594 is given
                // without an edge offset, where the other lessons pass 530 with `localTopAnchor`.
                Ring(24.0f, 594.0f, 20.0f, 466.0f, 1.96f, NoAnchor);
                ClearStep(S::T3UseSkill0202);
            });
        }
        break;
    case S::T3UseSkill0301:
        if (show) {
            MissionShow(2);
            Voice(3, 7, 7);
            Ring(105.0f, -538.0f, 110.0f, -593.0f, 1.9f, localBottomAnchor);
            skillBtnNum = 3;
            SetCover(coSKill, 2, false);
            showMessage(b, 9);
        } else {
            HideDotFinger();
            closeMessage(b, 9);
            ClearStep(S::T3UseSkill0301);
            // Resets the number and covers the third button again, as after the first skill; the
            // ring stays up for the target step to move.
            skillBtnNum = -1;
            SetCover(coSKill, 2, true);
        }
        break;
    case S::T3UseSkill0302:
        if (show) {
            Ring(64.0f, -41.0f, 61.0f, -78.0f, 1.7f);
            showMessage(b, 10);
        } else {
            outFocus();
            HideDotFinger();
            Hand(false);
            closeMessage(b, 10);
            After(0.8f, [] { ClearStep(S::T3UseSkill0302); });
        }
        break;
    case S::T3UseSummonSkill0201:
        if (show) {
            Hand(false);
            Blocker(true);
            After(1.0f, [this, &b] {
                MissionClear();
                Voice(3, 8, 8);
                Blocker(false);
                SetCover(coSummon, 1, false);
                TurnHand(-130.0f);
                Ring(261.0f, -528.0f, 275.0f, -543.0f, 1.88f, localBottomAnchor);
                skillBtnNum = 5;
                showMessage(b, 11);
            });
        } else {
            Hand(false);
            HideDotFinger();
            TurnHand(0.0f);
            ClearStep(S::T3UseSummonSkill0201);
            skillBtnNum = -1;
            // The same handover as for the first summon: bubble 11 remains open, and the clear
            // branch of T3UseSummonSkill0202 closes it.
            Announce(S::T3UseSummonSkill0202);
            MarkUIDirty();
        }
        break;
    case S::T3UseSummonSkill0202:
        if (show) {
            SetCover(coSummon, 1, true);
            Ring(63.0f, -78.0f, 63.0f, -193.0f, 4.0f);
        } else {
            outFocus();
            closeMessage(b, 11);
            HideDotFinger();
            ClearStep(S::T3UseSummonSkill0202);
        }
        break;
    case S::T3Fin:
        if (show) {
            Voice(3, 9, 9);
            Blocker(true);
            // A longer wait than in the other lessons, two seconds with input blocked, before the
            // closing bubble, the backdrop and the tap area appear together.
            After(2.0f, [this, &b] {
                TapHand(386.0f, -140.0f);
                MissionHide();
                Blocker(false);
                TapArea(true);
                showMessage(b, 12);
                Backdrop(true);
            });
        } else {
            closeMessage(b, 12);
            Backdrop(false);
            SetShown(coTurn, false);
            HideDotFinger();
            TapArea(false);
            ClearStep(S::T3Fin);
        }
        break;
    // Runs regardless of `show`, like the win steps of the other lessons; the hand and the blocker
    // are removed just before the win screen opens.
    case S::T3Win:
        outFocus();
        Blocker(true);
        After(0.5f, [this] {
            Hand(false);
            Blocker(false);
            onTutStageWin();
        });
        break;
    default:
        break;
    }
}

} // namespace game
