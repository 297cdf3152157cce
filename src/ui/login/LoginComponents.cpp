#include "ui/login/LoginComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "ui/login/PanelLogin.h"

#include <nlohmann/json.hpp>

namespace game {

void RegisterLoginComponents(engine::ComponentRegistry& registry) {
    using engine::TemplateValues::ComponentRef;
    using engine::TemplateValues::ObjectRef;
    registry.Register<PanelLogin>(
        "PanelLogin", [](PanelLogin& panel, const nlohmann::json& p, engine::TemplateContext& x) {
            ComponentRef(p, "account", x, panel.account);
            ObjectRef(p, "signIn", x, panel.signIn);
            ObjectRef(p, "guestAccountPage", x, panel.guestAccountPage);
            ComponentRef(p, "lbGuestAccount", x, panel.lbGuestAccount);
            ComponentRef(p, "lbGuestPwd", x, panel.lbGuestPwd);
            ObjectRef(p, "testBattle", x, panel.testBattle);
        });
}

} // namespace game
