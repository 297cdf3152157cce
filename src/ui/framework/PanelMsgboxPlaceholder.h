#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "ui/framework/PanelAnimate.h"

namespace engine {
class UILabel;
}

namespace game {

// A plain message box, "Panel_Msgbox", standing in for the full message-box
// panel and its pages: a text with one or two buttons. One question at a
// time; a second one waits until the first is answered.
class PanelMsgboxPlaceholder final : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_Msgbox";

    engine::Ref<engine::UILabel> text;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;
    engine::Ref<engine::UILabel> yesLabel;
    engine::Ref<engine::UILabel> noLabel;

    // Shows the box and ends with the answer (a MsgboxAck result). An empty
    // caption keeps the template's.
    Task coAsk(std::string content, std::string yesCaption, std::string noCaption, bool withNo);
    bool IsAsking() const { return asking_; }

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override { OpenPanelAnimation(); }
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    bool asking_ = false;
};

} // namespace game
