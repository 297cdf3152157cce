#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ComponentRegistry;
class TemplateContext;
class TweenComponent;

// Registers the UI kit's components (widgets, panels, controls, scroll
// views, layout, drag and drop, the UI camera) and the tween components for
// templates, under their class names. docs/ui-templates.md lists the
// properties each reads.
void RegisterUIComponents(ComponentRegistry& registry);

// Reads the common tween settings (duration, delay, style, ease, ...) of a
// template's tween component, for tweens registered elsewhere.
void ReadTweenSettings(TweenComponent& tween, const nlohmann::json& properties, TemplateContext& context);

} // namespace engine
