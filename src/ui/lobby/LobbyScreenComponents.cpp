#include "ui/lobby/LobbyScreenComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/UIEffectTriggers.h"
#include "ui/lobby/home/HeroScroll.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

void ReadHeroScroll(HeroScroll& scroll, const json& p, engine::TemplateContext& x) {
    if (auto prefab = values::String(p, "heroPrefab", x)) scroll.heroPrefab = *prefab;
    values::ComponentRef(p, "uiPanel", x, scroll.uiPanel);
    values::ComponentRef(p, "AniRolling", x, scroll.AniRolling);
    values::ComponentRef(p, "slideSound", x, scroll.slideSound);
    const struct {
        const char* key;
        engine::AnimationCurve* curve;
    } curves[] = {
        {"curveX", &scroll.curveX},
        {"curveY", &scroll.curveY},
        {"curveZ", &scroll.curveZ},
        {"curveAlpha", &scroll.curveAlpha},
        {"curveScale", &scroll.curveScale},
        {"curveStepOffset", &scroll.curveStepOffset},
        {"slideSpeedCorrection", &scroll.slideSpeedCorrection},
    };
    for (const auto& entry : curves)
        if (auto curve = values::Curve(p, entry.key, x)) *entry.curve = *curve;
    if (auto v = values::Vec3(p, "minScale", x)) scroll.minScale = *v;
    if (auto v = values::Vec3(p, "maxScale", x)) scroll.maxScale = *v;
    if (auto v = values::Vec3(p, "offset", x)) scroll.offset = *v;
    if (auto v = values::Vec3(p, "size", x)) scroll.size = *v;
}

} // namespace

void RegisterLobbyScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<HeroScroll>("HeroScroll", ReadHeroScroll);
}

} // namespace game
