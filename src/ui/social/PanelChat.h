#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <array>
#include <memory>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Transform;
class UIInput;
class UILabel;
class UIPanel;
class UISprite;
} // namespace engine

namespace game {

class ChatHandler;
class ChatNotiHandler;
class Dialouge;
class QxScrollView;
class SinglePlayer;
class WyVipMark;

// The private chat with one friend ("Panel_chat"): the conversation the
// friend manager keeps, the player's lines sent through the server while
// the friend is online, and the notice of a friend's line that arrives
// while that friend's conversation is not on screen. The panel stays up
// while the window or the notice shows.
class PanelChat final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_chat";
    // The input bar's resting y and the design height it is measured in.
    static constexpr int DefaultInputHeight = -590;
    static constexpr int DesignHeight = 1280;
    static constexpr int InputFieldDesignHeight = 190;
    static constexpr int InputByteLimit = 128;
    static constexpr int RowCount = 30;

    engine::Ref<engine::GameObject> _charWindowRoot;
    engine::Ref<ChatNotiHandler> _chatNoti;
    engine::Ref<ChatHandler> _chatInstance;
    engine::Ref<engine::UIInput> _lbInputContent;
    engine::Ref<engine::UISprite> _spFriendHero;
    engine::Ref<engine::UILabel> _lbFriendName;
    // The friend's game-hall VIP badge; a template without one skips it.
    engine::Ref<WyVipMark> gpWyVip;
    engine::Ref<engine::GameObject> _btnBack, _btnSubmit, _btnFriendInfo;
    engine::Ref<QxScrollView> _scrollView;
    engine::Ref<engine::UIPanel> _scPanel;
    engine::Ref<engine::Transform> _inputRoot;

    void OpenTargetChat(std::shared_ptr<SinglePlayer> friendRecord);
    void AddNewComment(std::shared_ptr<SinglePlayer> friendRecord, const Dialouge& line);
    void SubmitText();
    void OnGoBack();
    void CheckClosePanel();
    void OnFriendInfo();
    // The notice was tapped: it ends and the friend's conversation opens.
    void OpenFromNotice(std::shared_ptr<SinglePlayer> friendRecord);

    const std::shared_ptr<SinglePlayer>& CurChatTager() const { return _curChatTager; }
    ChatHandler* Row(int index) const;
    float DefaultHeightScale() const { return defaultHeightScale_; }

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelChat>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    bool WindowShown() const;
    bool NoticeShown() const;
    void AddSystemLine(int uiString);
    void EndNotice();
    Task coFriendInfo(std::uint32_t playerID);
    Task coPanelUpdate();
    void OpenProfile();

    std::shared_ptr<SinglePlayer> _curChatTager;
    std::array<engine::Ref<ChatHandler>, RowCount> _objs;
    float defaultHeightScale_ = 1.0f;
    int defaultInputFieldHeight_ = InputFieldDesignHeight;
    int tempHeight_ = 0;
};

} // namespace game
