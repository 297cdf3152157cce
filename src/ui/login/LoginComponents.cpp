/*
 * Binds the component names used by the login screens' templates to their classes, each with a
 * reader that fills the object's fields; the three panels bring their own part tables, while the
 * server row's table is built here.
 */
#include "ui/login/LoginComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "ui/login/PanelLoading.h"
#include "ui/login/PanelLogin.h"
#include "ui/login/PanelNewbieTutor.h"

#include <nlohmann/json.hpp>

namespace game {

void RegisterLoginComponents(engine::ComponentRegistry& registry) {
    // A row has no MissingParts: its code looks for its label before it uses it.
    registry.Register<ServerListHandler>(
        "ServerListHandler", engine::TemplateParts<ServerListHandler>(engine::PartNeed::Optional)
                                 .Component("lbServerName", &ServerListHandler::lbServerName)
                                 .Reader());
    // Parts() returns the same table that the panel's MissingParts checks, so what is read and
    // what is reported cannot drift apart.
    registry.Register<PanelLogin>("PanelLogin", PanelLogin::Parts().Reader());
    registry.Register<PanelLoading>("PanelLoading", PanelLoading::Parts().Reader());
    registry.Register<PanelNewbieTutor>("PanelNewbieTutor", PanelNewbieTutor::Parts().Reader());
}

} // namespace game
