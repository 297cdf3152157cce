#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/social/ManagerMail.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
} // namespace engine

namespace game {

class QxScrollView;

// The mailbox ("Panel_mail"), the lobby's "mail" page: the player's mails in
// arrival order, each with its reward; a tap on a mail takes its reward, the
// take-all button the rewards of up to 200 mails at once. A mail leaves the
// list once its request has gone out, or when it expires.
class PanelMail final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_mail";
    // The most mails one take-all request carries (its count is a byte).
    static constexpr int TakeAllLimit = 200;
    static constexpr float ExpirySeconds = 0.3f;
    static constexpr std::uint32_t TakeRewardCommand = 114;
    static constexpr int TakeAllRequest = 344;

    engine::Ref<engine::GameObject> btnBack, btnALLReceive, noMsgTip;
    engine::Ref<QxScrollView> MailScrollView;

    // Removes the expired mails from the mailbox (one pass) and refreshes
    // the rows' expiry texts.
    void UpdateMailTime();
    Task OnReciveSingle(ManagerMail::MailPtr mail);
    Task OnReciveAll();
    void OnBack();

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelMail>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    Task coPanelUpdate();
    void BindRow(engine::GameObject& row);

    // The copy the rows show, taken at the last redraw.
    std::vector<ManagerMail::MailPtr> shown_;
};

} // namespace game
