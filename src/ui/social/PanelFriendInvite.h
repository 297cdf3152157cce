#pragma once

#include "engine/core/Ref.h"
#include "scenes/QXTarnMsgbox.h"
#include "panels/PanelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class QXUIPlaysound;

// A page of its own that answers a battle invitation (a message-box request
// of the kind Invite, as the message box's invitation page does): the
// inviter's name, the kind of battle and yes or no. No screen opens it by
// name; a template carries it under any name ("Panel_friend_invite" here).
class PanelFriendInvite final : public PanelBase {
public:
    static constexpr const char* TemplateName = "Panel_friend_invite";
    // Its answers (the message box's section) and its message (the common
    // section's, with the inviter's name).
    static constexpr int AcceptString = 8;
    static constexpr int DeclineString = 9;
    static constexpr int InviteString = 11;

    // The request shown; null when none.
    static inline std::shared_ptr<QXTarnMsgbox> NowInviteInfo;
    static void SetInviteInfo(std::shared_ptr<QXTarnMsgbox> info) { NowInviteInfo = std::move(info); }

    std::vector<engine::Ref<engine::GameObject>> _InvitePageIcon;
    engine::Ref<engine::UILabel> _InvitePageTitle, _InvitePageMsg;
    engine::Ref<engine::GameObject> _InvitePageBtnYes, _InvitePageBtnNo;
    engine::Ref<QXUIPlaysound> seYesNO;

    void setInvitePage(int type, const std::string& name);
    void btnYes();
    void btnNo();
    void Close();

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelFriendInvite>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void Answer(MsgboxAck ack);
};

} // namespace game
