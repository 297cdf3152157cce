#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the components that the client's panel and scene templates name:
// PanelLoadingBlock, PanelTutorial, PanelMsgbox, PanelInit, SceneSplash and
// StandaloneBorder, with the parts each reads ("@path" references), and the
// widget components (RegisterWidgetComponents).
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

} // namespace game
