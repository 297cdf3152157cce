#pragma once

namespace engine {

class ComponentRegistry;

// Registers the UI kit's components (widgets, panels, controls, scroll
// views, layout, drag and drop, the UI camera) and the tween components for
// templates, under their class names. docs/ui-templates.md lists the
// properties each reads.
void RegisterUIComponents(ComponentRegistry& registry);

} // namespace engine
