/*
 * Offers the tutorial battles on two pages and starts the chosen one as a stage. Opening with
 * YesOrNo shows the level page, whose answer is kept in m_curLevelParm and lets a waiting tutorial
 * step complete. Buttons carry an int index on their listeners, which goTutLevel turns into a
 * stage id. OnBack closes at once, except on the first login, when a timed animation on the
 * panel's worker runs before Close. That animation changes scales, alphas and visibility, so
 * resetBtnLocTipAnim restores them on each enable.
 */
#include "ui/login/PanelNewbieTutor.h"

#include "battle/TutorialState.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerActivity.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "ui/shop/RewardItemHandler.h"

namespace game {

namespace {

constexpr const char* ClearSprite = "art/atlas/social.json#clear";
constexpr const char* ClearSpriteChs = "art/atlas/social.json#clear_cn";

// The pointer form of any_cast gives null instead of throwing when the parameter holds another
// type, so a missing listener and a foreign parameter both end as -1, which the callers take as no
// choice.
int IndexOf(const engine::GameObject& button) {
    const auto* listener = button.GetComponent<QxEventListener>();
    const int* index = listener ? std::any_cast<int>(&listener->parameter) : nullptr;
    return index ? *index : -1;
}

} // namespace

void PanelNewbieTutor::OnPanelAwake() {
    InitEventListener();
    // Filled once: the marks and rewards are not drawn again when the screen reopens.
    FillEntries();
    if (engine::GameObject* back = btnBackTut.Get()) back->GetTransform().SetLocalPosition({-310.0f, -460.0f, 0.0f});
}

void PanelNewbieTutor::InitEventListener() {
    if (engine::GameObject* back = btnBackTut.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject& btn) { OnBack(btn); };
    for (std::size_t i = 0; i < btnLvevl.size(); ++i) {
        engine::GameObject* button = btnLvevl[i].Get();
        if (!button) continue;
        QxEventListener* listener = UIEvent(*button);
        // Stored as int because IndexOf casts to exactly int; a std::size_t here would read back
        // as -1. A missing button leaves a gap and does not shift the later indexes.
        listener->parameter = int(i);
        listener->onClick = [this](engine::GameObject& btn) { OnTurtorialLevel(btn); };
    }
    for (std::size_t j = 0; j < gpTutorialLevel.size(); ++j) {
        engine::GameObject* button = gpTutorialLevel[j].btnLevel.Get();
        if (!button) continue;
        QxEventListener* listener = UIEvent(*button);
        listener->parameter = int(j);
        listener->onClick = [this](engine::GameObject& btn) { OnTurtorialStage(btn); };
    }
}

// Entry 2, for example, takes its name from stage 63, its mark from UI tutorial 6 and its reward
// from activity 53. A missing part, stage or activity skips just that piece.
void PanelNewbieTutor::FillEntries() {
    const bool chs = VyrGlobal::Instance().languageMode() == VyrGlobal::eLanguageMode::CHS;
    for (std::size_t j = 0; j < gpTutorialLevel.size(); ++j) {
        const aGroupLevel& entry = gpTutorialLevel[j];
        const int index = int(j);
        if (engine::GameObject* button = entry.btnLevel.Get()) {
            const SingleStage* stage = StageManager::Instance().GetItem(FirstStage + index);
            engine::UILabel* label = button->GetComponentInChildren<engine::UILabel>(true);
            if (stage && label) label->SetText(stage->Name);
        }
        if (engine::UISprite* mark = entry.spTutorClear.Get()) {
            mark->GetGameObject().SetActive(FunctionStateManager::Instance().CheckUITutorial(index + ClearedTutorialOffset));
            mark->SetSprite(chs ? ClearSpriteChs : ClearSprite);
        }
        if (RewardItemHandler* card = entry.rhRewardItem.Get()) {
            if (const auto activity = ManagerActivity::Instance().GetItem(FirstActivity + index))
                card->SetInfo(activity->Thenv1, activity->Thenv2, activity->Thenv3, RewardItemHandler::LayoutSize::Small, true);
        }
    }
}

// Reacts only to an opening with YesOrNo; a closing, an empty value or one of another type changes
// nothing. Clearing the last answer keeps a waiting tutorial step from completing on a choice made
// in an earlier opening.
void PanelNewbieTutor::OnSetActive(bool active, const std::any& value) {
    const auto* parameter = std::any_cast<Parameter>(&value);
    if (!active || !parameter || *parameter != Parameter::YesOrNo) return;
    m_curLevelParm = LevelParameter::None;
    if (engine::GameObject* page = levelPage.Get()) page->SetActive(true);
    if (engine::UIWidget* page = tutorialPage.Get()) page->GetGameObject().SetActive(false);
    if (ClientPrefs::isFirstLogin()) QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "TUT_NEW_TUTORIAL");
}

void PanelNewbieTutor::OnPanelEnable() {
    if (ClientPrefs::isFirstLogin()) {
        SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
        ManagerMatch::Instance()->FightType(ManagerMatch::FIGHT_NONE);
        PanelManager::Instance()->MarkPanelDirty("Panel_lobby");
    }
    resetBtnLocTipAnim();
    ClientPrefs::SetIsShowTutorialList(false);
}

void PanelNewbieTutor::OnPanelDisable() {
    // A leaving animation still waiting ends; the tweens it started run on.
    GetWorker().Clear();
}

// The list page is switched on only while the level page is missing or inactive, so that the two
// do not show together. Its scale and alpha are restored either way, because the leaving animation
// takes both to 0.
void PanelNewbieTutor::resetBtnLocTipAnim() {
    if (engine::GameObject* object = title.Get()) object->SetActive(true);
    if (engine::UIWidget* page = tutorialPage.Get()) {
        if (engine::GameObject* level = levelPage.Get(); !level || !level->ActiveSelf())
            page->GetGameObject().SetActive(true);
        page->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        page->SetAlpha(1.0f);
    }
    SpriteBackAlpha_Setter(SPRITE_BACK_ALPHA);
    // Back to the local origin: the leaving animation flies the button from where it stands, and a
    // finished run leaves it at the lobby's event button.
    if (engine::UIWidget* button = tutorBtn.Get()) {
        button->SetAlpha(0.0f);
        button->GetGameObject().SetActive(false);
        button->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (engine::GameObject* fx = transHitFx.Get()) fx->SetActive(false);
}

// The answer is recorded before the stage is requested. Button 0 asks for entry 0, stage 61, and
// button 1 skips to entry 2, stage 63; button 2 takes no tutorial and leaves the way the back
// button does. An index of -1 does nothing.
void PanelNewbieTutor::OnTurtorialLevel(engine::GameObject& btn) {
    switch (IndexOf(btn)) {
    case 0:
        m_curLevelParm = LevelParameter::One;
        goTutLevel(0);
        break;
    case 1:
        m_curLevelParm = LevelParameter::Two;
        goTutLevel(2);
        break;
    case 2:
        m_curLevelParm = LevelParameter::Three;
        if (engine::GameObject* page = levelPage.Get()) page->SetActive(false);
        OnBack(btn);
        break;
    default: break;
    }
}

void PanelNewbieTutor::OnTurtorialStage(engine::GameObject& btn) {
    const int entry = IndexOf(btn);
    if (entry >= 0) goTutLevel(entry);
}

// Level counts from 0, so 2 asks for stage 63. The tutorial steps are reset before the request,
// even if the stage is then refused; a refusal is only logged.
void PanelNewbieTutor::goTutLevel(int Level) {
    TutorialState::Instance().ResetSteps();
    if (!StageManager::Instance().RequestTutorialStage(Level + FirstStage))
        Log::Warn("PanelNewbieTutor: tutorial stage {0} cannot start", Level + FirstStage);
}

// The flag is cleared before the animation starts, so a second press while it runs takes the other
// path and closes at once. The routine goes to the worker that OnPanelDisable clears.
void PanelNewbieTutor::OnBack(engine::GameObject&) {
    if (ClientPrefs::isFirstLogin()) {
        ClientPrefs::SetIsFirstLogin(false);
        GetWorker() / RoutinePtr(coBtnLocTipAnim());
        return;
    }
    Close();
}

void PanelNewbieTutor::Close() { PanelManager::Instance()->SetPanelActive(PanelName, false); }

// In seconds from the start: the list page shrinks and fades until 0.4 while the button fades in;
// the button scales from 1.5 to 1 between 0.4 and 0.8, flies between 0.6 and 1.0, where the hit
// effect appears, and fades out until 1.25. The tweens are only started here and overlap through
// their delays, so LeaveSeconds must stay above 1.25 for the whole run to be seen.
Task PanelNewbieTutor::coBtnLocTipAnim() {
    engine::TweenManager& tweens = engine::TweenManager::Default();
    if (engine::GameObject* object = title.Get()) object->SetActive(false);
    if (engine::UIWidget* page = tutorialPage.Get()) {
        engine::ObjectTweens::Scale(page->GetTransform(), {0.0f, 0.0f, 0.0f}, 0.4f)->SetEase(engine::Ease::InBack);
        tweens.To<float>([this] { return TutorPageAlpha_Getter(); }, [this](float a) { TutorPageAlpha_Setter(a); }, 0.0f,
                         0.4f);
    }
    tweens.To<float>([this] { return SpriteBackAlpha_Getter(); }, [this](float a) { SpriteBackAlpha_Setter(a); },
                     0.004f, 1.0f);
    if (engine::UIWidget* button = tutorBtn.Get()) {
        engine::Transform& at = button->GetTransform();
        button->GetGameObject().SetActive(true);
        tweens.To<float>([this] { return TutorButtonAlpha_Getter(); }, [this](float a) { TutorButtonAlpha_Setter(a); },
                         1.0f, 0.4f);
        at.SetLocalScale({1.5f, 1.5f, 1.5f});
        engine::ObjectTweens::Scale(at, {1.0f, 1.0f, 1.0f}, 0.4f)->SetDelay(0.4f).SetEase(engine::Ease::OutBack);
        engine::ObjectTweens::Move(at, PanelLobby::EventButtonPosition(), 0.4f)
            ->SetDelay(0.6f)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([fx = transHitFx]() {
                // Read again: the lobby may have moved meanwhile.
                if (engine::GameObject* hit = fx.Get()) {
                    hit->GetTransform().SetPosition(PanelLobby::EventButtonPosition());
                    hit->SetActive(true);
                }
            });
        tweens.To<float>([this] { return TutorButtonAlpha_Getter(); }, [this](float a) { TutorButtonAlpha_Setter(a); },
                         0.0f, 0.25f)
            ->SetDelay(1.0f);
    }
    co_yield std::make_shared<QxWaitForSeconds>(LeaveSeconds);
    Close();
}

// An absent part reads as alpha 0 and its setter does nothing. The tweens outlast a disable, so
// the Ref is checked at every step.
float PanelNewbieTutor::TutorPageAlpha_Getter() const { return tutorialPage ? tutorialPage->Alpha() : 0.0f; }
void PanelNewbieTutor::TutorPageAlpha_Setter(float alpha) {
    if (engine::UIWidget* page = tutorialPage.Get()) page->SetAlpha(alpha);
}
float PanelNewbieTutor::SpriteBackAlpha_Getter() const { return spBack ? spBack->Alpha() : 0.0f; }
void PanelNewbieTutor::SpriteBackAlpha_Setter(float alpha) {
    if (engine::UISprite* back = spBack.Get()) back->SetAlpha(alpha);
}
float PanelNewbieTutor::TutorButtonAlpha_Getter() const { return tutorBtn ? tutorBtn->Alpha() : 0.0f; }
void PanelNewbieTutor::TutorButtonAlpha_Setter(float alpha) {
    if (engine::UIWidget* button = tutorBtn.Get()) button->SetAlpha(alpha);
}

void PanelNewbieTutor::onPanelTutorial(const std::vector<int>&) {}

// Acts on a waiting step whose first value is 1, once an answer was given; the empty test must
// come before parm[0]. The dynamic_cast yields null when the tutorial panel is absent or is no
// ITutorialPanel.
void PanelNewbieTutor::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty() || parm[0] != WaitForAnswer || m_curLevelParm == LevelParameter::None) return;
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(PanelManager::Instance()->GetPanel(TutorialPanelName)))
        tutorial->OnSetComplete();
}

const engine::TemplateParts<PanelNewbieTutor>& PanelNewbieTutor::Parts() {
    using Level = aGroupLevel;
    // Built once, on the first call, and shared afterwards. The three btnLvevl buttons match the
    // three cases of OnTurtorialLevel, so the count and the switch must change together.
    static const auto parts = engine::TemplateParts<PanelNewbieTutor>()
        .Object("levelPage", &PanelNewbieTutor::levelPage)
        .Objects("btnLvevl", &PanelNewbieTutor::btnLvevl, engine::PartCount::Exactly(3))
        .Component("spBack", &PanelNewbieTutor::spBack)
        .Component("tutorialPage", &PanelNewbieTutor::tutorialPage)
        .Object("title", &PanelNewbieTutor::title)
        .Object("btnBackTut", &PanelNewbieTutor::btnBackTut)
        .Groups("gpTutorialLevel", &PanelNewbieTutor::gpTutorialLevel,
                engine::TemplateParts<Level>()
                    .Object("btnLevel", &Level::btnLevel)
                    .Component("spTutorClear", &Level::spTutorClear)
                    .Component("rhRewardItem", &Level::rhRewardItem))
        .Component("tutorBtn", &PanelNewbieTutor::tutorBtn)
        .Object("transHitFx", &PanelNewbieTutor::transHitFx);
    return parts;
}

std::vector<std::string> PanelNewbieTutor::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
