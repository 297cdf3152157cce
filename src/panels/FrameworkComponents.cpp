#include "panels/FrameworkComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "scenes/SceneSplash.h"
#include "scenes/StandaloneBorder.h"
#include "panels/PanelLoadingBlock.h"
#include "panels/PanelTutorial.h"
#include "panels/PanelNews.h"
#include "panels/UISwitch.h"
#include "panels/PanelMissionNote.h"
#include "panels/PanelMsgbox.h"
#include "panels/PanelInit.h"
#include "panels/UIEffectTriggers.h"
#include "panels/QxScrollView.h"
#include "panels/UIPageView.h"
#include "panels/WidgetComponents.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;

// Reads `key` as a reference to an object of the tree; `assign` receives it
// once the tree is complete.
void Reference(const json& properties, const char* key, engine::TemplateContext& context,
               std::function<void(engine::GameObject&)> assign) {
    auto found = properties.find(key);
    if (found == properties.end()) return;
    if (!found->is_string()) {
        context.Error(std::string("\"") + key + "\" must be a reference (\"@path\")");
        return;
    }
    context.Resolve(found->get<std::string>(), std::move(assign));
}

template <class T>
void ComponentReference(const json& properties, const char* key, engine::TemplateContext& context,
                        engine::Ref<T>& slot) {
    Reference(properties, key, context, [&slot, &context, key = std::string(key)](engine::GameObject& object) {
        if (T* component = object.GetComponent<T>()) {
            slot = component;
        } else {
            context.Error("\"" + key + "\" points at " + object.Name() + ", which has no such component");
        }
    });
}

void ObjectReference(const json& properties, const char* key, engine::TemplateContext& context,
                     engine::Ref<engine::GameObject>& slot) {
    Reference(properties, key, context, [&slot](engine::GameObject& object) { slot = &object; });
}

// Reads `key` as a list of references to objects of the tree.
void ObjectList(const json& properties, const char* key, engine::TemplateContext& context,
                std::vector<engine::Ref<engine::GameObject>>& slots) {
    auto found = properties.find(key);
    if (found == properties.end()) return;
    if (!found->is_array()) {
        context.Error(std::string("\"") + key + "\" must be a list of references");
        return;
    }
    slots.assign(found->size(), nullptr);
    for (std::size_t i = 0; i < found->size(); ++i) {
        const json& entry = (*found)[i];
        if (!entry.is_string()) {
            context.Error(std::string("\"") + key + "\" must be a list of references");
            continue;
        }
        context.Resolve(entry.get<std::string>(), [&slots, i](engine::GameObject& object) { slots[i] = &object; });
    }
}

} // namespace

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelTutorial>("PanelTutorial", [](PanelTutorial& panel, const json& p, engine::TemplateContext& x) {
        namespace V = engine::TemplateValues;
        V::ComponentRef(p, "StepFocus", x, panel.StepFocus);
        V::ObjectRef(p, "Button", x, panel.Button);
        V::ObjectRef(p, "SkipBtn", x, panel.SkipBtn);
        V::ObjectRefs(p, "Collider", x, panel.Collider);
        V::ObjectRef(p, "Msgbox", x, panel.Msgbox);
        V::ObjectRef(p, "Message", x, panel.Message);
        V::ComponentRef(p, "lbMsgText", x, panel.lbMsgText);
        V::ObjectRef(p, "Arrow", x, panel.Arrow);
        V::ObjectRef(p, "AutoPlayTip", x, panel.AutoPlayTip);
        V::ComponentRef(p, "spMessageBG", x, panel.spMessageBG);
        V::ObjectRef(p, "FingerTeacher", x, panel.FingerTeacher);
        V::ObjectRef(p, "FingerNormal", x, panel.FingerNormal);
        V::ObjectRef(p, "FingerClick", x, panel.FingerClick);
        V::ComponentRef(p, "lbFingerText", x, panel.lbFingerText);
        V::ComponentRef(p, "MsgBubble", x, panel.MsgBubble);
        V::ComponentRef(p, "lbMsgBubbleText", x, panel.lbMsgBubbleText);
        V::List(p, "gpBubble", x, [&](const json& entry, std::size_t i) {
            if (!entry.is_object() || i >= panel.gpBubble.size()) {
                x.Error("\"gpBubble\" must be a list of two groups");
                return;
            }
            PanelTutorial::aGroupBubble& group = panel.gpBubble[i];
            V::ObjectRef(entry, "self", x, group.self);
            V::ComponentRef(entry, "spBubbleBG", x, group.spBubbleBG);
            V::ComponentRef(entry, "spBubbleAngle", x, group.spBubbleAngle);
        });
    });
    registry.Register<PanelLoadingBlock>(
        "PanelLoadingBlock", [](PanelLoadingBlock& panel, const json& p, engine::TemplateContext& x) {
            ComponentReference(p, "lbtip", x, panel.lbtip);
        });
    registry.Register<PanelNews>("PanelNews", [](PanelNews& panel, const json& p, engine::TemplateContext& x) {
        ObjectReference(p, "btnBack", x, panel.btnBack);
        ObjectReference(p, "btnMail", x, panel.btnMail);
        ObjectReference(p, "btnNextPage", x, panel.btnNextPage);
        ObjectReference(p, "btnBackPage", x, panel.btnBackPage);
        ComponentReference(p, "lbPageCount", x, panel.lbPageCount);
        ComponentReference(p, "wgWebView", x, panel.wgWebView);
        ObjectReference(p, "groupBanner", x, panel.groupBanner);
        ComponentReference(p, "usDontShowBanner", x, panel.usDontShowBanner);
    });
    registry.Register<PanelMsgbox>("PanelMsgbox", [](PanelMsgbox& panel, const json& p, engine::TemplateContext& x) {
        // The fields are named as in the template.
#define TACTICS_OBJECT(field) ObjectReference(p, #field, x, panel.field)
#define TACTICS_COMPONENT(field) ComponentReference(p, #field, x, panel.field)
        TACTICS_OBJECT(_inputPage);
        TACTICS_OBJECT(_inputPageClose);
        TACTICS_OBJECT(_inputPageBtnCheck);
        TACTICS_OBJECT(_conformPage);
        TACTICS_OBJECT(_conformPageClose);
        TACTICS_OBJECT(_conformPageBtnYes);
        TACTICS_OBJECT(_InvitePage);
        TACTICS_OBJECT(_InvitePageBtnYes);
        TACTICS_OBJECT(_InvitePageBtnNo);
        TACTICS_OBJECT(_yesnoPage);
        TACTICS_OBJECT(_yesnoPageBtnYes);
        TACTICS_OBJECT(_yesnoPageBtnNo);
        TACTICS_OBJECT(_DisassemblePage);
        TACTICS_OBJECT(_DisassembleClose);
        TACTICS_OBJECT(_DisassembleBtnYes);
        TACTICS_OBJECT(_DisassembleBtnNo);
        TACTICS_OBJECT(_btnCheckSwitch);
        TACTICS_OBJECT(_DisassembleDummy);
        TACTICS_OBJECT(_DisassembleScrollViewGO);
        TACTICS_OBJECT(_buyEnergyPage);
        TACTICS_OBJECT(_buyEnergyButton);
        TACTICS_OBJECT(_buyEnergySprite);
        TACTICS_OBJECT(_buyEnergyClose);
        TACTICS_OBJECT(_expLbPage);
        TACTICS_OBJECT(_expClose);
        TACTICS_OBJECT(_payMoneyOrDiamondPage);
        TACTICS_OBJECT(_payMoneyOrDiamondMoneyBtn);
        TACTICS_OBJECT(_payMoneyOrDiamondDiamondBtn);
        TACTICS_OBJECT(_payMoneyOrDiamondClose);
        TACTICS_OBJECT(_friendPage);
        TACTICS_OBJECT(_friendPageBtnYes);
        TACTICS_OBJECT(_friendPageBtnNo);
        TACTICS_OBJECT(_friendPageHandler);
        TACTICS_OBJECT(_socialPage);
        TACTICS_OBJECT(_socialPageBtnYes);
        TACTICS_OBJECT(_socialPageBtnNo);
        TACTICS_OBJECT(_socialPageHandler);
        TACTICS_OBJECT(_timeCostPage);
        TACTICS_OBJECT(_timeCostClose);
        TACTICS_COMPONENT(_inputPageTitle);
        TACTICS_COMPONENT(_inputPageContent);
        TACTICS_COMPONENT(_inputPageInpbox);
        TACTICS_COMPONENT(_conformPageTitle);
        TACTICS_COMPONENT(_InvitePageTitle);
        TACTICS_COMPONENT(_InvitePageMsg);
        TACTICS_COMPONENT(_yesnoPageTitle);
        TACTICS_COMPONENT(_DisassembleTitle);
        TACTICS_COMPONENT(_DisassembleGrid);
        TACTICS_COMPONENT(_buyEnergyTitle);
        TACTICS_COMPONENT(_buyEnergyText);
        TACTICS_COMPONENT(_buyEnergyDiamond);
        TACTICS_COMPONENT(_expLbTitle);
        TACTICS_COMPONENT(_expLbContent);
        TACTICS_COMPONENT(_expLbLevel);
        TACTICS_COMPONENT(_expLbExpPercent);
        TACTICS_COMPONENT(_expLbExpDetail);
        TACTICS_COMPONENT(_expSpExpProgress);
        TACTICS_COMPONENT(_payMoneyOrDiamondTitle);
        TACTICS_COMPONENT(_payMoneyOrDiamondText);
        TACTICS_COMPONENT(_payMoneyOrDiamondMoneyCount);
        TACTICS_COMPONENT(_payMoneyOrDiamondDiamondCount);
        TACTICS_COMPONENT(_socialPageTitle);
        TACTICS_COMPONENT(_socialPageContext);
        TACTICS_COMPONENT(_timeCostTitle);
        TACTICS_COMPONENT(_timeCostTime);
        ObjectList(p, "_InvitePageIcon", x, panel._InvitePageIcon);
        TACTICS_COMPONENT(_DisassembleScrollView);
        TACTICS_COMPONENT(seYesNO);
        TACTICS_COMPONENT(seBuyOk);
#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
    });
    registry.Register<PanelMissionNote>(
        "PanelMissionNote", [](PanelMissionNote& panel, const json& p, engine::TemplateContext& x) {
            ComponentReference(p, "lbTitle", x, panel.lbTitle);
            ComponentReference(p, "lbContent", x, panel.lbContent);
            ComponentReference(p, "panelContent", x, panel.panelContent);
            ComponentReference(p, "lbGet", x, panel.lbGet);
            ObjectList(p, "rewardItem", x, panel.rewardItem);
            ComponentReference(p, "gridLayout", x, panel.gridLayout);
            ObjectReference(p, "btnClose", x, panel.btnClose);
            ObjectReference(p, "rewardLayout", x, panel.rewardLayout);
            ObjectReference(p, "contentLayout", x, panel.contentLayout);
            ObjectReference(p, "bgDefault", x, panel.bgDefault);
            ObjectReference(p, "bgReward", x, panel.bgReward);
            ComponentReference(p, "seMissionClear", x, panel.seMissionClear);
        });
    registry.Register<QxScrollView>("QxScrollView", [](QxScrollView& view, const json& p, engine::TemplateContext& x) {
        if (auto found = p.find("movement"); found != p.end()) {
            if (*found == "Horizontal") {
                view.movement = engine::UIScrollView::Movement::Horizontal;
            } else if (*found == "Vertical") {
                view.movement = engine::UIScrollView::Movement::Vertical;
            } else {
                x.Error("\"movement\" must be \"Horizontal\" or \"Vertical\"");
            }
        }
        auto number = [&p, &x](const char* key, float& slot) {
            if (auto v = engine::TemplateValues::Float(p, key, x)) slot = *v;
        };
        number("momentumAmount", view.momentumAmount);
        number("cellWidth", view.cellWidth);
        number("cellHeight", view.cellHeight);
        number("paddingLeft", view.paddingLeft);
        number("paddingTop", view.paddingTop);
        number("curvePeak", view.curvePeak);
        number("curveOffset", view.curveOffset);
        number("curveScale", view.curveScale);
        number("alignThreshold", view.alignThreshold);
        number("alignStrength", view.alignStrength);
        if (auto found = p.find("maxPerLine"); found != p.end() && found->is_number_integer())
            view.maxPerLine = found->get<int>();
        if (auto found = p.find("looping"); found != p.end() && found->is_boolean()) view.looping = found->get<bool>();
        ObjectReference(p, "templateObject", x, view.templateObject);
        ComponentReference(p, "backgroundWidget", x, view.backgroundWidget);
    });
    registry.Register<UIPageView>("UIPageView", [](UIPageView& view, const json& p, engine::TemplateContext& x) {
        if (auto found = p.find("movement"); found != p.end()) {
            if (*found == "Horizontal") {
                view.movement = UIPageView::Movement::Horizontal;
            } else if (*found == "Vertical") {
                view.movement = UIPageView::Movement::Vertical;
            } else {
                x.Error("\"movement\" must be \"Horizontal\" or \"Vertical\"");
            }
        }
        auto number = [&p, &x](const char* key, float& slot) {
            if (auto v = engine::TemplateValues::Float(p, key, x)) slot = *v;
        };
        number("nextPageThreshold", view.nextPageThreshold);
        number("momentumAmount", view.momentumAmount);
        number("dampenStrength", view.dampenStrength);
        if (auto found = p.find("iOSDragEmulation"); found != p.end()) {
            if (found->is_boolean()) {
                view.iOSDragEmulation = found->get<bool>();
            } else {
                x.Error("\"iOSDragEmulation\" must be true or false");
            }
        }
    });
    registry.Register<UIDragPageView>(
        "UIDragPageView", [](UIDragPageView& drag, const json& p, engine::TemplateContext& x) {
            ComponentReference(p, "pageView", x, drag.pageView);
        });
    registry.Register<PanelInit>("PanelInit", [](PanelInit& panel, const json& p, engine::TemplateContext& x) {
        ComponentReference(p, "lbTip", x, panel.lbTip);
        ObjectReference(p, "loadingBorder", x, panel.loadingBorder);
        engine::TemplateValues::ComponentRefs(p, "loadingFill", x, panel.loadingFill);
        ObjectReference(p, "loadingFillPoint", x, panel.loadingFillPoint);
        ObjectReference(p, "comfirmMsgbox", x, panel.comfirmMsgbox);
        // Exactly two: the download's Yes, then its No.
        const auto buttons = p.find("comfirmBtn");
        if (buttons != p.end()) {
            if (!buttons->is_array() || buttons->size() != panel.comfirmBtn.size()) {
                x.Error("\"comfirmBtn\" must be a list of two references");
            } else {
                for (std::size_t i = 0; i < panel.comfirmBtn.size(); ++i) {
                    const json& entry = (*buttons)[i];
                    if (!entry.is_string()) {
                        x.Error("\"comfirmBtn\" must be a list of two references");
                        continue;
                    }
                    x.Resolve(entry.get<std::string>(),
                              [&panel, i](engine::GameObject& object) { panel.comfirmBtn[i] = &object; });
                }
            }
        }
        ComponentReference(p, "comfirmText", x, panel.comfirmText);
        ObjectReference(p, "testBattle", x, panel.testBattle);
    });
    registry.Register<SceneSplash>("SceneSplash", [](SceneSplash& splash, const json& p, engine::TemplateContext& x) {
        Reference(p, "mask", x, [&splash](engine::GameObject& object) {
            splash.mask = object.GetComponent<engine::UIWidget>();
        });
        auto found = p.find("splashes");
        if (found == p.end()) return;
        if (!found->is_array()) {
            x.Error("\"splashes\" must be a list of references");
            return;
        }
        splash.splashes.assign(found->size(), nullptr);
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json& entry = (*found)[i];
            if (!entry.is_string()) {
                x.Error("\"splashes\" must be a list of references");
                continue;
            }
            x.Resolve(entry.get<std::string>(), [&splash, i](engine::GameObject& object) { splash.splashes[i] = &object; });
        }
    });
    registry.Register<StandaloneBorder>("StandaloneBorder", [](StandaloneBorder&, const json&, engine::TemplateContext&) {});
    RegisterWidgetComponents(registry);
}

} // namespace game
