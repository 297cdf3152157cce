/*
 * Makes the overhead bars and wires each one to the battle camera. RequestHP instantiates the bar
 * template, resets its pose and gives its handler a projection callback before handing it to the
 * caller. Parts binds the template's names to the fields, and MissingParts checks a panel against
 * that same table.
 */
#include "ui/battle/hud/PanelBattlefield.h"

#include "rules/board/HPHandler.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/TemplateParts.h"

namespace game {

HPHandler* PanelBattlefield::RequestHP()
{
    // Without a container the bar goes directly under the panel.
    engine::GameObject* container = _hpContainer.Get();
    engine::Transform& parent = container ? container->GetTransform() : GetTransform();
    engine::GameObject* bar = engine::TemplateLibrary::Shared().Instantiate(_hpInstance, &parent);
    HPHandler* handler = bar ? bar->GetComponent<HPHandler>() : nullptr;
    // Reached both when the template gives no object and when its root has no HPHandler.
    if (!handler) {
        Log::Error("PanelBattlefield: the bar template {0} did not load", _hpInstance);
        return nullptr;
    }
    engine::Transform& transform = bar->GetTransform();
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    bar->SetName("HP_" + std::to_string(barsMade_++));
    // The bars follow units on the board: their anchor points are seen
    // through the battle camera and brought onto the UI.
    handler->project = [](const glm::vec3& world) {
        // The scene is looked up on each call, so a bar keeps no pointer to it; with no scene the
        // point comes back unchanged.
        const SceneBattle* scene = SceneBattle::Instance();
        return scene ? scene->WorldToGridPoint(world) : world;
    };
    return handler;
}

const engine::TemplateParts<PanelBattlefield>& PanelBattlefield::Parts()
{
    static const auto parts = engine::TemplateParts<PanelBattlefield>()
                                  .Value("_hpInstance", &PanelBattlefield::_hpInstance)
                                  .Object("_hpContainer", &PanelBattlefield::_hpContainer);
    return parts;
}

std::vector<std::string> PanelBattlefield::MissingParts() const
{
    return Parts().Missing(*this);
}

} // namespace game
