/*
 * Runs a lobby screen whose own work is a back button that pops in and a server request for one
 * battle log. The parts table ties template objects to the fields; waking hooks the button,
 * starting places the anchors, and each enable plays the button's entrance that each disable
 * rewinds. Enable and disable share one tween id, so at most one pop is running.
 */
#include "ui/social/PanelReplay.h"

#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "battle/ManagerReplay.h"
#include "net/NetManager.h"
#include "net/NetSenderGlobal.h"
#include "panels/QxScrollView.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"

namespace game {

namespace {

constexpr std::uint32_t GetBattleLogCommand = 3;
constexpr float BackPopSeconds = 0.5f;
constexpr float BackPopDelay = 0.4f;
constexpr int BackPopTween = 0x43480010;

// Gives null while the controller is not touched, without calling Instance(), so a caller has to
// test the result.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

} // namespace

const engine::TemplateParts<PanelReplay>& PanelReplay::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built once, on the first call, and shared by every instance. Only btnBack is listed without
    // the optional mark.
    static const auto parts = engine::TemplateParts<PanelReplay>()
        .Object("topAnchor", &PanelReplay::topAnchor, optional)
        .Object("page_topAnchor", &PanelReplay::page_topAnchor, optional)
        .Component("svReplaylist", &PanelReplay::svReplaylist, optional)
        .Object("btnPlayOrg", &PanelReplay::btnPlayOrg, optional)
        .Objects("btnPlay", &PanelReplay::btnPlay, optional)
        .Object("btnBack", &PanelReplay::btnBack);
    return parts;
}

std::vector<std::string> PanelReplay::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelReplay::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_PLAYER_INFO);
    if (engine::GameObject* back = btnBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
}

void PanelReplay::OnPanelStart()
{
    // The list hangs from the lobby frame's top edge.
    for (const auto* anchor : {&topAnchor, &page_topAnchor})
        if (engine::GameObject* found = anchor->Get())
            found->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
}

void PanelReplay::OnPanelEnable()
{
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    engine::GameObject* back = btnBack.Get();
    if (!back)
        return;
    back->SetActive(true);
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // A second enable could otherwise leave two tweens writing the same scale.
    tweens.Kill(BackPopTween);
    // The callbacks hold this Ref instead of the raw pointer: if the button dies during the delay
    // or the pop, Get() gives null and the guard turns false.
    engine::Ref<engine::GameObject> alive(back);
    // The pop starts 0.4 s after the enable and ends at 0.9 s; OutBack carries the scale a little
    // past 1 before it settles.
    tweens.To(0.0f, 1.0f, BackPopSeconds, [alive](float scale) {
              if (engine::GameObject* shown = alive.Get())
                  shown->GetTransform().SetLocalScale(glm::vec3(scale));
          })
        ->SetEase(engine::TweenEase(engine::Ease::OutBack))
        .SetDelay(BackPopDelay)
        .SetId(BackPopTween)
        .SetGuard([alive] { return static_cast<bool>(alive); });
}

void PanelReplay::OnPanelDisable()
{
    // Killed before the reset, or a running pop could write its scale over the zero. The zero
    // keeps the button from standing at full size during the next enable's delay.
    engine::TweenManager::Default().Kill(BackPopTween);
    // Ready for the next entrance.
    if (engine::GameObject* back = btnBack.Get())
        back->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void PanelReplay::OnBack()
{
    // Cleared ahead of the scene test, so the flag drops even when there is no scene to switch.
    ManagerReplay::Instance().returnToMasterFight = false;
    SceneBase* scene = CurrentScene();
    if (!scene)
        return;
    if (!scene->BackLastSubScene())
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_PLAYERINFO), {}, false, true);
}

void PanelReplay::onPanelTutorial(const std::vector<int>& parm)
{
    // The order matters: parm[0] needs a filled parm, and front() below needs a list that exists
    // and has an entry. {1} with a filled list sends; {2} or {} does nothing.
    if (parm.empty() || parm[0] != 1 || !BreplayData || BreplayData->empty())
        return;
    NetSenderGlobal(NetManager::Instance()).SendSimpleStrCommand(GetBattleLogCommand, 0, BreplayData->front().ReplayID);
}

} // namespace game
