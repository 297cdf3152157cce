#pragma once

#include "core/QXTimeCost.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "panels/PanelBase.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIGrid;
class UIInput;
class UILabel;
} // namespace engine

namespace game {

class FriendHandler;
class QxScrollView;
class SinglePlayer;

// The friend search and add screen ("Panel_friend_Add"): a name search, the
// recommended players with a request button each and their refresh (30 s
// apart) on the official page; the platform friends who can be invited,
// filtered by the words typed, on the platform page.
class PanelFriendAdd final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_friend_Add";
    enum class eFriendAddMode { Official = 1, Orvo = 2 };
    static constexpr float RecommendSeconds = 30.0f;
    // How long the platform page waits for the invite list before it gives up.
    static constexpr float InviteListWaitSeconds = 30.0f;
    // The captions it shows (the friends' section), the platform page's
    // title (the lobby's), the search hints (the message box's) and the
    // platform's invitation.
    static constexpr int FindFriendsString = 3;
    static constexpr int AddFriendString = 6;
    static constexpr int RefreshString = 8;
    static constexpr int SearchPlatformString = 41;
    static constexpr int PlatformFriendsString = 42;
    static constexpr int PlatformTitleString = 22;
    static constexpr int PlayerNameHint = 29;
    static constexpr int FriendNameHint = 46;
    static constexpr int PlatformInviteString = 1;

    // The platform service answered the invite-list request (its platform
    // code sets it); one flag with the scenes' own.
    static inline bool& isOrvoInviteListUpadte = QXOrvoGamePlugin::inviteListAnswered;

    engine::Ref<engine::GameObject> btnBack, btnRefresh, btnOrvo, btnOfficial;
    engine::Ref<engine::UILabel> lbTitle, lbNoMsgTip;
    engine::Ref<QxScrollView> svFriendList;
    engine::Ref<engine::UIGrid> gridBtn;
    engine::Ref<engine::UILabel> _inputLbTitle, _inputLbContent;
    engine::Ref<engine::UIInput> _inputPageInpbox;
    engine::Ref<engine::GameObject> _inputPageBtnCheck;

    eFriendAddMode AddMode() const { return _AddMode; }
    const std::vector<std::shared_ptr<SinglePlayer>>& Recommended() const { return recommended_; }
    const std::vector<std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData>>& PlatformShown() const
    {
        return _curorvoFriendList;
    }

    void OnBack();
    Task OnSearchFriend();
    Task OnForceRefresh();
    Task OnModeCmd();
    Task OnAgreeFriend(engine::GameObject& button);
    // Binds a filled row's invite button to OnAgreeFriend with `parameter`
    // (a player id on the official page, a provider key on the platform page).
    void BindInvite(FriendHandler& row, std::any parameter);
    Task OnInviteSocialFriend(std::string szProviderKey);
    Task coFriendListUpdate();

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelFriendAdd>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    void coGetInviteList();
    Task coPanelUpdate();
    void ShowRefreshCaption();

    eFriendAddMode _AddMode = eFriendAddMode::Official;
    QXTimeCost ReCommendCD;
    bool isReCommendListRefresh = false;
    bool isReCommendListUpadte = true;
    std::vector<std::shared_ptr<SinglePlayer>> recommended_;
    std::vector<std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData>> _curorvoFriendList;
};

} // namespace game
