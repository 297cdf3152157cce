/*
 * Shows a friend's chat line as a notice and opens that conversation on a tap. SetInfo stores the
 * friend's record, and OnClickChat, wired to the background in Start, hands it to the panel.
 */
#include "ui/social/ChatNotiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"
#include "panels/QxEventListener.h"
#include "ui/social/PanelChat.h"

namespace game {

void ChatNotiHandler::Start()
{
    if (engine::UIWidget* background = _spBackground.Get())
        QxEventListener::Get(*background)->onClick = [this](engine::GameObject&) { OnClickChat(); };
}

void ChatNotiHandler::SetInfo(const Dialouge& line, std::shared_ptr<SinglePlayer> friendRecord)
{
    _data = std::move(friendRecord);
    if (engine::UILabel* content = _lbContent.Get())
        content->SetText(engine::TextMarkup::Escape(line.content));
    // Without a record the name is cleared, so a reused notice does not keep the last sender's
    // name.
    if (engine::UILabel* name = _lbName.Get())
        name->SetText(_data ? engine::TextMarkup::Escape(_data->szName) : std::string());
}

void ChatNotiHandler::OnClickChat()
{
    // The panel is looked up among the parents, so the notice must sit under a PanelChat for a tap
    // to do anything.
    if (PanelChat* chat = GetGameObject().GetComponentInParent<PanelChat>())
        chat->OpenFromNotice(_data);
}

} // namespace game
