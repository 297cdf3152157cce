#pragma once

#include "engine/core/Ref.h"
#include "scenes/SceneLogin.h"
#include "ui/framework/PanelBase.h"

#include <string>

namespace engine {
class UIInput;
class UILabel;
} // namespace engine

namespace game {

// The login panel "Panel_login": the account field and its sign-in button,
// which signs the typed account in through the account plug-in; the page of
// a new guest account (its game id and password, for the player to note);
// in development builds the test battle button.
class PanelLogin final : public PanelBase, public ILoginPanel {
public:
    static constexpr const char* PanelName = "Panel_login";

    engine::Ref<engine::UIInput> account;
    engine::Ref<engine::GameObject> signIn;
    engine::Ref<engine::GameObject> guestAccountPage;
    engine::Ref<engine::UILabel> lbGuestAccount;
    engine::Ref<engine::UILabel> lbGuestPwd;
    engine::Ref<engine::GameObject> testBattle;

    // Signs the account of the field in as a typed account; false (nothing
    // sent) when the field is empty or a sign-in is already in progress.
    bool SignInTypedAccount();
    void RequireShowGIDAccount(const std::string& account, const std::string& password) override;

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override { ILoginPanel::Unregister(this); }
};

} // namespace game
