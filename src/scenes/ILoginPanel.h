#pragma once

#include <string>

namespace game {

// What the scenes need of the login screen "Panel_login" (the login screens,
// built above the scenes, provide it): the login scene shows a new guest's
// account and password after a first guest sign-in (they come with the call:
// a device without a protected store cannot keep the password, and the
// player must still see it); the publisher plug-in redraws it after a failed
// token refresh. The panel registers itself while it exists.
class ILoginPanel {
public:
    virtual ~ILoginPanel() = default;
    virtual void RequireShowGIDAccount(const std::string& account, const std::string& password) = 0;
    virtual void MarkLoginPanelDirty() {}

    static ILoginPanel* Current();
    static void Register(ILoginPanel* panel);
    static void Unregister(ILoginPanel* panel);
};

} // namespace game
