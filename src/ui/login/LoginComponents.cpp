#include "ui/login/LoginComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenComponent.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/login/PanelLoading.h"
#include "ui/items/WyVipMark.h"
#include "ui/login/PanelLogin.h"
#include "ui/login/PanelNewbieTutor.h"
#include "ui/shop/RewardItemHandler.h"

#include <nlohmann/json.hpp>

namespace game {

void RegisterLoginComponents(engine::ComponentRegistry& registry) {
    using engine::TemplateValues::ComponentRef;
    using engine::TemplateValues::ComponentRefs;
    using engine::TemplateValues::ObjectRef;
    registry.Register<ServerListHandler>(
        "ServerListHandler", [](ServerListHandler& row, const nlohmann::json& p, engine::TemplateContext& x) {
            ComponentRef(p, "lbServerName", x, row.lbServerName);
        });
    registry.Register<PanelLogin>(
        "PanelLogin", [](PanelLogin& panel, const nlohmann::json& p, engine::TemplateContext& x) {
            ObjectRef(p, "btnStart", x, panel.btnStart);
            ComponentRef(p, "lbVersion", x, panel.lbVersion);
            ComponentRef(p, "lbPlayerGID", x, panel.lbPlayerGID);
            ObjectRef(p, "tfLogin", x, panel.tfLogin);
            ObjectRef(p, "tfDevSelectServer", x, panel.tfDevSelectServer);
            ObjectRef(p, "tfGIDLogin", x, panel.tfGIDLogin);
            ObjectRef(p, "tfGIDAccount", x, panel.tfGIDAccount);
            ObjectRef(p, "showGusetAccount", x, panel.showGusetAccount);
            ObjectRef(p, "btnGuest", x, panel.btnGuest);
            ObjectRef(p, "btnFacebook", x, panel.btnFacebook);
            ObjectRef(p, "btnGid", x, panel.btnGid);
            ObjectRef(p, "btnWyGame", x, panel.btnWyGame);
            ObjectRef(p, "btnOrvoGame", x, panel.btnOrvoGame);
            ObjectRef(p, "btnOrvoGuest", x, panel.btnOrvoGuest);
            ObjectRef(p, "btnGameStart", x, panel.btnGameStart);
            ObjectRef(p, "btnAccount", x, panel.btnAccount);
            ObjectRef(p, "btnFight", x, panel.btnFight);
            ObjectRef(p, "btnClearData", x, panel.btnClearData);
            ObjectRef(p, "btnLeaveServer", x, panel.btnLeaveServer);
            ComponentRef(p, "lbAccount", x, panel.lbAccount);
            ComponentRefs(p, "svDevServerlist", x, panel.svDevServerlist);
            ComponentRef(p, "ipGID", x, panel.ipGID);
            ComponentRef(p, "ipGIDPwd", x, panel.ipGIDPwd);
            ObjectRef(p, "btnGIDEnter", x, panel.btnGIDEnter);
            ObjectRef(p, "btnCloseGID", x, panel.btnCloseGID);
            ComponentRef(p, "lbGuestAccount", x, panel.lbGuestAccount);
            ComponentRef(p, "lbGuestPwd", x, panel.lbGuestPwd);
            ObjectRef(p, "btnGuestEnter", x, panel.btnGuestEnter);
            ObjectRef(p, "btnGuestTakePhoto", x, panel.btnGuestTakePhoto);
            ObjectRef(p, "btnSetTest", x, panel.btnSetTest);
            ObjectRef(p, "btnTestEvent", x, panel.btnTestEvent);
            ObjectRef(p, "btnReplay", x, panel.btnReplay);
            ObjectRef(p, "tfSelectServer", x, panel.tfSelectServer);
            ComponentRefs(p, "svLoginServerlist", x, panel.svLoginServerlist);
            ComponentRef(p, "lbCurSelectServer", x, panel.lbCurSelectServer);
            ObjectRef(p, "btnSelectLoginServer", x, panel.btnSelectLoginServer);
            ObjectRef(p, "btnLeaveSelectServer", x, panel.btnLeaveSelectServer);
            if (const auto texture = engine::TemplateValues::String(p, "cursorTexture", x)) panel.cursorTexture = *texture;
            if (const auto spot = engine::TemplateValues::Vec2(p, "hotSpot", x))
                panel.hotSpot = glm::ivec2(static_cast<int>(spot->x), static_cast<int>(spot->y));
            if (const auto mode = engine::TemplateValues::String(p, "cursorMode", x)) {
                if (*mode == "ForceSoftware") panel.cursorMode = engine::Cursor::Mode::ForceSoftware;
                else if (*mode != "Auto") x.Error("\"cursorMode\" is Auto or ForceSoftware");
            }
            ObjectRef(p, "tfTutorial", x, panel.tfTutorial);
            ObjectRef(p, "btnTutorial", x, panel.btnTutorial);
            ObjectRef(p, "btnBackTut", x, panel.btnBackTut);
            engine::TemplateValues::ObjectRefs(p, "btnLevel", x, panel.btnLevel);
            ObjectRef(p, "gpLanguage", x, panel.gpLanguage);
            ObjectRef(p, "btnLanguage", x, panel.btnLanguage);
            ObjectRef(p, "btnLeaveLangs", x, panel.btnLeaveLangs);
            engine::TemplateValues::ObjectRefs(p, "btnLangs", x, panel.btnLangs);
            ObjectRef(p, "btnIntroAnim", x, panel.btnIntroAnim);
            ObjectRef(p, "btnIntroAnimClose", x, panel.btnIntroAnimClose);
            ObjectRef(p, "introAnimBlocker", x, panel.introAnimBlocker);
            ComponentRef(p, "bgTweener", x, panel.bgTweener);
            if (const auto disabled = engine::TemplateValues::Bool(p, "DISABLE_INTRO_ANIM", x))
                panel.DISABLE_INTRO_ANIM = *disabled;
        });
    registry.Register<PanelLoading>(
        "PanelLoading", [](PanelLoading& panel, const nlohmann::json& p, engine::TemplateContext& x) {
            ComponentRef(p, "uiBackground", x, panel.uiBackground);
            ObjectRef(p, "Loading_Lobby", x, panel.Loading_Lobby);
            ObjectRef(p, "Loading_Match", x, panel.Loading_Match);
            ComponentRef(p, "lbLoadingTip", x, panel.lbLoadingTip);
            ObjectRef(p, "loadingBorder", x, panel.loadingBorder);
            ComponentRefs(p, "loadingFill", x, panel.loadingFill);
            ObjectRef(p, "loadingFillPoint", x, panel.loadingFillPoint);
            ComponentRef(p, "lbLoadingTip_Match", x, panel.lbLoadingTip_Match);
            ObjectRef(p, "page_topAnchor", x, panel.page_topAnchor);
            ObjectRef(p, "Vs", x, panel.Vs);
            ComponentRef(p, "Fire", x, panel.Fire);
            ComponentRef(p, "Fire_CN", x, panel.Fire_CN);
            ObjectRef(p, "FireFx", x, panel.FireFx);
            ComponentRef(p, "AniRolling", x, panel.AniRolling);
            ComponentRefs(p, "playerName", x, panel.playerName);
            ComponentRefs(p, "gpWyVip", x, panel.gpWyVip);
            ComponentRefs(p, "HeroHandler", x, panel.HeroHandler);
            ComponentRefs(p, "loadingPercent", x, panel.loadingPercent);
            ComponentRef(p, "audioHeroSlide", x, panel.audioHeroSlide);
            ComponentRefs(p, "fxRenderers", x, panel.fxRenderers);
            ComponentRefs(p, "fxParticles", x, panel.fxParticles);
            if (const auto seconds = engine::TemplateValues::Float(p, "versusWaitSeconds", x))
                panel.versusWaitSeconds = *seconds;
        });
    registry.Register<PanelNewbieTutor>(
        "PanelNewbieTutor", [](PanelNewbieTutor& panel, const nlohmann::json& p, engine::TemplateContext& x) {
            ObjectRef(p, "levelPage", x, panel.levelPage);
            engine::TemplateValues::ObjectRefs(p, "btnLvevl", x, panel.btnLvevl);
            ComponentRef(p, "spBack", x, panel.spBack);
            ComponentRef(p, "tutorialPage", x, panel.tutorialPage);
            ObjectRef(p, "title", x, panel.title);
            ObjectRef(p, "btnBackTut", x, panel.btnBackTut);
            // Sized first: the references below are filled once the tree exists.
            if (const auto groups = p.find("gpTutorialLevel"); groups != p.end() && groups->is_array())
                panel.gpTutorialLevel.resize(groups->size());
            engine::TemplateValues::List(p, "gpTutorialLevel", x, [&](const nlohmann::json& entry, std::size_t i) {
                if (!entry.is_object() || i >= panel.gpTutorialLevel.size()) {
                    x.Error("\"gpTutorialLevel\" must be a list of entries");
                    return;
                }
                PanelNewbieTutor::aGroupLevel& group = panel.gpTutorialLevel[i];
                ObjectRef(entry, "btnLevel", x, group.btnLevel);
                ComponentRef(entry, "spTutorClear", x, group.spTutorClear);
                ComponentRef(entry, "rhRewardItem", x, group.rhRewardItem);
            });
            ComponentRef(p, "tutorBtn", x, panel.tutorBtn);
            ObjectRef(p, "transHitFx", x, panel.transHitFx);
        });
}

} // namespace game
