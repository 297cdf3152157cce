/*
 * Tells the component registry how to fill the framework's panels and scenes from JSON template
 * properties. Each registration pairs a type name with a reader that passes property keys to the
 * reference helpers. These hand the path to the template context together with a callback, and the
 * callback fills the component's slot once the object is found. Malformed properties are reported
 * through the context, and reading goes on with the rest.
 */
#include "ui/framework/FrameworkComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "scenes/SceneSplash.h"
#include "scenes/StandaloneBorder.h"
#include "ui/framework/PanelLoading.h"
#include "ui/framework/PanelMsgboxPlaceholder.h"
#include "ui/framework/PanelPrelogin.h"
#include "ui/framework/WidgetComponents.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;

// Reads `key` as a reference to an object of the tree; `assign` receives it
// once the tree is complete.
void Reference(const json& properties, const char* key, engine::TemplateContext& context,
               std::function<void(engine::GameObject&)> assign) {
    // A missing key is no error: the slot keeps its value, so the panels must cope with unset
    // references.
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
    // The callback can run after this function has returned, so the key is copied into a string.
    // The slot and context are held by reference and must live until then.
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

} // namespace

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelLoading>("PanelLoading", [](PanelLoading& panel, const json& p, engine::TemplateContext& x) {
        ComponentReference(p, "bar", x, panel.bar);
        ComponentReference(p, "tip", x, panel.tip);
    });
    registry.Register<PanelMsgboxPlaceholder>(
        "PanelMsgboxPlaceholder", [](PanelMsgboxPlaceholder& panel, const json& p, engine::TemplateContext& x) {
            ComponentReference(p, "text", x, panel.text);
            ObjectReference(p, "yes", x, panel.yes);
            ObjectReference(p, "no", x, panel.no);
            ComponentReference(p, "yesLabel", x, panel.yesLabel);
            ComponentReference(p, "noLabel", x, panel.noLabel);
        });
    registry.Register<PanelPrelogin>("PanelPrelogin", [](PanelPrelogin& panel, const json& p, engine::TemplateContext& x) {
        ComponentReference(p, "status", x, panel.status);
        ObjectReference(p, "testBattle", x, panel.testBattle);
    });
    registry.Register<SceneSplash>("SceneSplash", [](SceneSplash& splash, const json& p, engine::TemplateContext& x) {
        // Unlike ComponentReference, this reports nothing when the object has no widget; the mask
        // is then null.
        Reference(p, "mask", x, [&splash](engine::GameObject& object) {
            splash.mask = object.GetComponent<engine::UIWidget>();
        });
        auto found = p.find("splashes");
        if (found == p.end()) return;
        if (!found->is_array()) {
            x.Error("\"splashes\" must be a list of references");
            return;
        }
        // Sized before any entry is resolved, so each callback can write to its own index and the
        // list order holds whatever order they run in. A non-string entry leaves its place null:
        // of three entries with a bad second one, the first and third still fill places 0 and 2.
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
    // Reads no properties; the registration alone makes the type known by name.
    registry.Register<StandaloneBorder>("StandaloneBorder", [](StandaloneBorder&, const json&, engine::TemplateContext&) {});
    RegisterWidgetComponents(registry);
}

} // namespace game
