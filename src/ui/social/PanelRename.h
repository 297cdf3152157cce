#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "receiver/ReceiverScreens.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIInput;
class UILabel;
} // namespace engine

namespace game {

struct RenamePram;

// The rename dialog ("Panel_Rename"): a new player names himself in it
// before the lobby starts, any other player renames himself from the
// settings. Opened with a RenamePram, which its opener waits on; the name
// goes to the server and the dialog stays open until the server's answer
// (update 80): a rejection is a warning under the title, an acceptance
// closes it, an unknown code is a failure box. An answer while no name of
// the dialog is out is not its own and is dropped.
class PanelRename final : public PanelBase, public IRenameScreen {
public:
    static constexpr const char* PanelName = "Panel_Rename";
    // The input refuses a character past this many UTF-8 bytes.
    static constexpr int NameByteLimit = 16;
    static constexpr std::uint32_t RenameCommand = 2;
    static constexpr std::int32_t AnswerAccepted = 0;
    // The server's refusals.
    static constexpr std::int32_t AnswerDataError = 1;
    static constexpr std::int32_t AnswerSpace = 20;
    static constexpr std::int32_t AnswerSameName = 21;
    static constexpr std::int32_t AnswerNotEnoughGold = 35;

    // The record shown last; it stays after the dialog has closed.
    static inline std::shared_ptr<RenamePram> RenameInfo;

    engine::Ref<engine::UIInput> _reNamePagelbName;
    engine::Ref<engine::UILabel> _reNamePagelbTip;
    engine::Ref<engine::UILabel> _reNamePageContent;
    engine::Ref<engine::GameObject> _reNamePageBtnCheck, _reNamePageBtnAuto, _reNameBtnBack;

    void ShowRenameWarning(const std::string& msg);
    // The submit's rules on the name as it would be sent; false shows why.
    bool CheckName();
    void setRename();
    void onRenameCallback(std::int32_t ack) override;
    void onCBUIRenameInput(const std::string& text);
    void OnBack();
    void onRandonName();
    Task coCBUIRename();
    // A name has gone out and its answer has not come yet.
    bool IsWaitingForAnswer() const { return waitingForAnswer_; }

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelRename>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    std::string InputText() const;

    // The last input that held no filter word.
    std::string _reNameTemp;
    bool waitingForAnswer_ = false;
};

} // namespace game
