/*
 * Registers the preparation screen's panel under the name its templates use, together with the
 * reader that fills its parts.
 */
#include "ui/hero/prepare/HeroPrepareComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "ui/hero/prepare/PanelHeroPrepare.h"

namespace game {

void RegisterHeroPrepareComponents(engine::ComponentRegistry& registry)
{
    registry.Register<PanelHeroPrepare>("PanelHeroPrepare", PanelHeroPrepare::Parts().Reader());
}

} // namespace game
