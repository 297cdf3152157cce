#include "panels/UISamplePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "panels/QXGridFillBones.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "panels/InfoPageHandler.h"
#include "panels/ItemFilter.h"
#include "panels/QXTooltip.h"
#include "panels/SelectMenuHandler.h"
#include "panels/TextWidgets.h"
#include "panels/UISwitch.h"

#include <any>

namespace game {

void UISamplePanel::OnPanelStart() {
    engine::GameObject& root = GetGameObject();
    bool on = true;
    for (UISwitch* toggle : root.GetComponentsInChildren<UISwitch>()) {
        toggle->SetToggle(on);
        on = !on;
    }
    bool first = true;
    for (UITab* tab : root.GetComponentsInChildren<UITab>()) {
        tab->SetActiveState(first);
        first = false;
    }
    for (ItemFilter* filter : root.GetComponentsInChildren<ItemFilter>()) filter->SetFlags(0b101);
    for (FlowwriterEffect* marquee : root.GetComponentsInChildren<FlowwriterEffect>())
        marquee->ReStart("Season 3 starts today: double rewards in every arena!", true);
    for (QXTooltip* box : root.GetComponentsInChildren<QXTooltip>())
        QXTooltip::Show(box->identify, "Hold a widget\\nto read its tip", box->GetTransform().Position());
    for (InfoPageHandler* view : root.GetComponentsInChildren<InfoPageHandler>()) {
        std::vector<InfoPageHandler::Reward> rewards{{0, 1, 101, 3, {-170, -120}, 0.9f}, {0, 2, 202, 1, {170, -120}, 0.9f},
                                                     {1, 3, 303, 1, {0, -120}, 1.0f, true}};
        std::vector<InfoPageHandler::Tutorial> tutorials{{1, 2, "Moving", "Drag a hero to a lit cell", {0, -320}, 1.0f}};
        view->SetInfo("Adventure", {{"Rules", "Clear the stage in ten turns."}, {"Rewards", "Gold, runes and a chest."}},
                      &rewards, &tutorials);
        view->Show();
        if (view->selectMenu) view->selectMenu->OnItemClick(0);
    }
    for (SelectMenuHandler* menu : root.GetComponentsInChildren<SelectMenuHandler>()) {
        if (menu->GetGameObject().GetComponentInParent<InfoPageHandler>()) continue;
        menu->SetItems({{"Weapons", [] {}}, {"Runes", [] {}}, {"Skills", [] {}}});
    }
    // A camera of the sample draws its effects into the picture shown in the clipped view.
    engine::Transform* picture = root.GetTransform().Find("fx picture");
    for (engine::Camera* camera : root.GetComponentsInChildren<engine::Camera>()) {
        auto* shown = picture ? picture->GetGameObject().GetComponent<engine::UITexture>() : nullptr;
        if (!shown) break;
        auto target = engine::Texture::RenderTarget(shown->Width(), shown->Height(), "sample effects");
        camera->SetTargetTexture(target);
        shown->SetMainTexture(target);
        // The effects take the layer of the root the sample is shown on (the
        // overlay's under --show-panel): the camera draws that layer.
        camera->SetCullingMask(1u << (camera->GetGameObject().Layer() & 31));
    }
    // The hero card places its portrait's bone group under the portrait sprite.
    if (engine::Transform* portrait = root.GetTransform().Find("portrait")) {
        if (auto bones = engine::TemplateLibrary::Shared().Load("gui/uifx/h2dbones_0002_01")) {
            engine::GameObject* group = bones->Instantiate(portrait);
            group->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            group->GetTransform().SetLocalScale(glm::vec3(1.0f));
            if (auto* sprite = portrait->GetGameObject().GetComponent<engine::UISprite>())
                if (auto* fill = group->GetComponent<QXGridFillBones>()) fill->AttachTo(*sprite);
        }
    }
    engine::Ref<UISamplePanel> self(this);
    for (engine::UIDragDropContainer* container : root.GetComponentsInChildren<engine::UIDragDropContainer>()) {
        container->onDropped = [self](engine::GameObject& copy) {
            UISamplePanel* panel = self.Get();
            const engine::UIDragDropContainer* slot = engine::UIDragDropContainer::current;
            if (!panel || !slot) return;
            const int* number = std::any_cast<int>(&slot->parameter);
            panel->lastDropped_ = number ? *number : -1;
            if (engine::UILabel* label = panel->status.Get())
                label->SetText(copy.Name() + " dropped on " +
                               (panel->lastDropped_ >= 0 ? "slot " + std::to_string(panel->lastDropped_) : "the list"));
        };
    }
}

} // namespace game
