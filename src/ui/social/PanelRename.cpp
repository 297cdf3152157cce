#include "ui/social/PanelRename.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/NetSenderGlobal.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/QxEventListener.h"
#include "ui/social/SocialRows.h"

#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr int WarningSpace = 20;
constexpr int WarningSameName = 21;
constexpr int WarningDataError = 24;
constexpr int WarningNotEnoughGold = 2;
// PANEL_CONFIG warnings of the word filter's types 1 (punctuation), 2
// (symbol) and 3 (indecent word).
constexpr int FilterPunctuation = 66;
constexpr int FilterSymbol = 68;
constexpr int FilterIndecent = 67;
constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";

// The PANEL_CONFIG warning of a filter word's type; 0 for none.
int FilterWarning(int type)
{
    switch (type) {
    case 1:
        return FilterPunctuation;
    case 2:
        return FilterSymbol;
    case 3:
        return FilterIndecent;
    default:
        return 0;
    }
}

} // namespace

const engine::TemplateParts<PanelRename>& PanelRename::Parts()
{
    static const auto parts = engine::TemplateParts<PanelRename>()
        .Component("_reNamePagelbName", &PanelRename::_reNamePagelbName)
        .Component("_reNamePagelbTip", &PanelRename::_reNamePagelbTip)
        .Component("_reNamePageContent", &PanelRename::_reNamePageContent)
        .Object("_reNamePageBtnCheck", &PanelRename::_reNamePageBtnCheck)
        .Object("_reNamePageBtnAuto", &PanelRename::_reNamePageBtnAuto)
        .Object("_reNameBtnBack", &PanelRename::_reNameBtnBack);
    return parts;
}

std::vector<std::string> PanelRename::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelRename::OnPanelAwake()
{
    if (engine::UIInput* input = _reNamePagelbName.Get()) {
        input->byteLimit = NameByteLimit;
        input->onChange.Add([this](const std::string& text) { onCBUIRenameInput(text); });
    }
    if (engine::GameObject* back = _reNameBtnBack.Get())
        UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* random = _reNamePageBtnAuto.Get())
        UIEvent(*random)->onClick = [this](engine::GameObject&) { onRandonName(); };
    if (engine::GameObject* check = _reNamePageBtnCheck.Get())
        UIEvent(*check)->runClick = [this](engine::GameObject&) { return RoutinePtr(coCBUIRename()); };
}

void PanelRename::OnPanelDisable() { GetWorker().Clear(); }

void PanelRename::OnSetActive(bool active, const std::any& value)
{
    if (!active)
        return;
    // Without a value the previous record is shown again.
    if (const auto* record = std::any_cast<std::shared_ptr<RenamePram>>(&value))
        RenameInfo = *record;
    setRename();
}

std::string PanelRename::InputText() const
{
    const engine::UIInput* input = _reNamePagelbName.Get();
    return input ? input->Value() : std::string();
}

void PanelRename::setRename()
{
    if (!RenameInfo) {
        Log::Warn("{0} was shown without a rename record: there is nothing to rename", PanelName);
        return;
    }
    waitingForAnswer_ = false;
    SceneServices::Global().ShowLoadingBar(false);
    if (engine::UILabel* tip = _reNamePagelbTip.Get())
        tip->SetText(RenameInfo->title);
    if (engine::UIInput* input = _reNamePagelbName.Get())
        input->SetValue(RenameInfo->name);
    if (engine::UILabel* content = _reNamePageContent.Get())
        content->SetText(RenameInfo->parm1);
    const bool isNew = PlayerGlobal::Instance()->isNewPlayer();
    // A new player must choose a name: there is no way back.
    SocialRows::Show(_reNameBtnBack.Get(), !isNew);
    if (isNew && QXOrvoGamePlugin::ownerProviderId == QXOrvoGamePlugin::AuthProviderORVO &&
        !QXOrvoGamePlugin::ownerDisplayName.empty())
        if (engine::UIInput* input = _reNamePagelbName.Get())
            input->SetValue(QXOrvoGamePlugin::ownerDisplayName);
}

void PanelRename::ShowRenameWarning(const std::string& msg)
{
    if (!RenameInfo)
        return;
    if (engine::UILabel* tip = _reNamePagelbTip.Get())
        tip->SetText(msg.empty() ? RenameInfo->title : RenameInfo->title + "\n" + msg);
}

void PanelRename::onCBUIRenameInput(const std::string& text)
{
    if (!GameData::CheckStrFilter(text)) {
        ShowRenameWarning("");
        _reNameTemp = text;
        return;
    }
    const int type = GameData::CheckStrFilterType(text);
    if (const int warning = FilterWarning(type)) {
        ShowRenameWarning(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, warning));
    } else if (type == 0) {
        Log::Error("過濾字沒type");
    } else if (engine::UIInput* input = _reNamePagelbName.Get()) {
        input->SetValue(_reNameTemp);
    }
}

bool PanelRename::CheckName()
{
    if (!RenameInfo)
        return false;
    // The rules judge the name that would go out: emoji are never sent, so
    // an emoji-only name is empty and "Bob" plus an emoji is still "Bob".
    const std::string text = GameData::FilterEmoji(InputText());
    if (text.empty()) {
        ShowRenameWarning("");
        return false;
    }
    if (text.find(' ') != std::string::npos || text.find(IdeographicSpace) != std::string::npos) {
        ShowRenameWarning(GameData::GetCommonString(WarningSpace));
        return false;
    }
    if (text == RenameInfo->name) {
        ShowRenameWarning(GameData::GetCommonString(WarningSameName));
        return false;
    }
    const int type = GameData::CheckStrFilterType(text);
    if (const int warning = FilterWarning(type)) {
        ShowRenameWarning(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, warning));
        return false;
    }
    if (type == 0) {
        Log::Error("過濾字沒type");
        return false;
    }
    return true;
}

Task PanelRename::coCBUIRename()
{
    // One name at a time: a second submit before the answer would be
    // charged a second time.
    if (waitingForAnswer_ || !CheckName())
        co_return;
    const std::string name = GameData::FilterEmoji(InputText());
    RenameInfo->arg = name;
    waitingForAnswer_ = true;
    // A new player's name creates the character; the login still waits in
    // its scene step, so the request goes over the login channel.
    if (PlayerGlobal::Instance()->isNewPlayer())
        NetSenderGlobal::Instance().SendCreateChar(name);
    else
        NetSenderGlobal::Instance().SendSimpleStrCommand(RenameCommand, 0, name);
}

void PanelRename::onRenameCallback(std::int32_t ack)
{
    if (!RenameInfo) {
        Log::Warn("{0} got the rename answer {1} without a rename record: it is dropped", PanelName, ack);
        return;
    }
    // Only the answer to the name this dialog sent counts: a stray one
    // neither closes it nor warns under its title.
    if (!waitingForAnswer_) {
        Log::Warn("{0} got the rename answer {1} while no name of it was out: it is dropped", PanelName, ack);
        return;
    }
    waitingForAnswer_ = false;
    // The server's refusals and the common string each shows.
    static constexpr std::pair<std::int32_t, int> Refusals[]{{AnswerDataError, WarningDataError},
                                                             {AnswerSpace, WarningSpace},
                                                             {AnswerSameName, WarningSameName},
                                                             {AnswerNotEnoughGold, WarningNotEnoughGold}};
    for (const auto& [code, warning] : Refusals)
        if (code == ack) {
            ShowRenameWarning(GameData::GetCommonString(warning));
            return;
        }
    if (ack != AnswerAccepted) {
        // A code the dialog does not know renamed nothing: it says so, and
        // the dialog stays open with the typed name.
        Log::Warn("{0} got the unknown rename answer {1}: taken as a failure", PanelName, ack);
        SceneServices::Global().RequestMsgbox_Confirm(GameData::GetFailureCodeText(ack), "");
        return;
    }
    RenameInfo->isDone = true;
    HideUI();
}

void PanelRename::OnBack()
{
    if (RenameInfo) {
        RenameInfo->ack = MsgboxAck::No;
        RenameInfo->isDone = true;
    }
    waitingForAnswer_ = false;
    GetWorker().Clear();
    HideUI();
}

void PanelRename::onRandonName()
{
    if (engine::UIInput* input = _reNamePagelbName.Get())
        input->SetValue(GameData::GetRandomName(static_cast<int>(VyrGlobal::Instance().languageMode())));
}

} // namespace game
