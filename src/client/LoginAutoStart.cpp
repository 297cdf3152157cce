/*
 * Drives the login screen in one pass, trying again on each Step until the panel, its account
 * field and a server entry are all there.
 */
#include "client/LoginAutoStart.h"

#include "engine/ui/UIInput.h"
#include "panels/PanelManager.h"
#include "ui/login/PanelLogin.h"

namespace game {

void LoginAutoStart::Step() {
    if (pressed_ || account_.empty()) return;
    auto* login = PanelManager::Instance()->GetPanel<PanelLogin>(PanelLogin::PanelName);
    if (!login || !login->IsActive() || !login->lbAccount || login->svDevServerlist.empty()) return;
    // The developer's page, the account, the first server.
    login->OnBtnAccount();
    login->lbAccount->SetValue(account_);
    // A false result leaves pressed_ unset, so the next Step repeats the whole sequence.
    pressed_ = login->cbClickDevServerBtn(login->svDevServerlist.front().Get());
}

} // namespace game
