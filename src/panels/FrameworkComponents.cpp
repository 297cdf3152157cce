/*
 * Ties template type names to component classes, each with a reader that copies a template's JSON
 * properties into the component. The panels that declare their own parts supply the reader through
 * Parts(), and the other components are read by lambdas here. Those lambdas store plain values
 * directly, while references go through the template helpers or the context, which fill the field
 * from the object found. A plain value that is left out keeps what the component already had.
 */
#include "panels/FrameworkComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateParts.h"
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

} // namespace

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelTutorial>("PanelTutorial", PanelTutorial::Parts().Reader());
    registry.Register<PanelLoadingBlock>("PanelLoadingBlock", PanelLoadingBlock::Parts().Reader());
    registry.Register<PanelNews>("PanelNews", PanelNews::Parts().Reader());
    registry.Register<PanelMsgbox>("PanelMsgbox", PanelMsgbox::Parts().Reader());
    registry.Register<PanelMissionNote>("PanelMissionNote", PanelMissionNote::Parts().Reader());
    registry.Register<QxScrollView>("QxScrollView", [](QxScrollView& view, const json& p, engine::TemplateContext& x) {
        if (auto found = p.find("movement"); found != p.end()) {
            // The comparison is against a JSON value, so it is case-sensitive and a non-string
            // simply fails to match. Both "horizontal" and 1 reach the error below, and movement
            // keeps its earlier value.
            if (*found == "Horizontal") {
                view.movement = engine::UIScrollView::Movement::Horizontal;
            } else if (*found == "Vertical") {
                view.movement = engine::UIScrollView::Movement::Vertical;
            } else {
                x.Error("\"movement\" must be \"Horizontal\" or \"Vertical\"");
            }
        }
        // The test is whether a value was found, not the value itself, so an explicit 0 is stored
        // too.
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
        // Only a JSON integer is taken: 3 is stored, while 3.0 or "3" leaves the field unchanged
        // and reports nothing.
        if (auto found = p.find("maxPerLine"); found != p.end() && found->is_number_integer())
            view.maxPerLine = found->get<int>();
        if (auto found = p.find("looping"); found != p.end() && found->is_boolean()) view.looping = found->get<bool>();
        engine::TemplateValues::ObjectRef(p, "templateObject", x, view.templateObject);
        engine::TemplateValues::ComponentRef(p, "backgroundWidget", x, view.backgroundWidget);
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
        // A value that is not a JSON boolean, such as 1 or "true", is reported here and leaves the
        // flag alone.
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
            engine::TemplateValues::ComponentRef(p, "pageView", x, drag.pageView);
        });
    registry.Register<PanelInit>("PanelInit", PanelInit::Parts().Reader());
    registry.Register<SceneSplash>("SceneSplash", [](SceneSplash& splash, const json& p, engine::TemplateContext& x) {
        // The reference leads to an object but the field holds a widget, so the widget is looked
        // up once the object is known.
        engine::TemplateValues::Reference(p, "mask", x, [&splash](engine::GameObject& object) {
            splash.mask = object.GetComponent<engine::UIWidget>();
        });
        auto found = p.find("splashes");
        if (found == p.end()) return;
        if (!found->is_array()) {
            x.Error("\"splashes\" must be a list of references");
            return;
        }
        // Sized up front because the callbacks write by index. With three entries of which the
        // second is a number, that one is reported, slot 1 stays null, and slots 0 and 2 keep
        // their places in the order.
        splash.splashes.assign(found->size(), nullptr);
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json& entry = (*found)[i];
            if (!entry.is_string()) {
                x.Error("\"splashes\" must be a list of references");
                continue;
            }
            // The index is captured by value, so a callback that runs after the loop still writes
            // its own slot. The component is captured by reference and has to outlive the
            // callback.
            x.Resolve(entry.get<std::string>(), [&splash, i](engine::GameObject& object) { splash.splashes[i] = &object; });
        }
    });
    // There are no properties to read, but a template can name the type only once it is
    // registered.
    registry.Register<StandaloneBorder>("StandaloneBorder", [](StandaloneBorder&, const json&, engine::TemplateContext&) {});
    RegisterWidgetComponents(registry);
}

} // namespace game
