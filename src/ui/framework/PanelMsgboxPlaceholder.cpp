/*
 * Asks the player a question as a coroutine: it waits for its turn, fills in the box, waits for
 * one click and ends with a MsgboxAck. The asking_ flag is what makes questions queue up.
 */
#include "ui/framework/PanelMsgboxPlaceholder.h"

#include "core/QxCoroutine.h"
#include "engine/ui/UILabel.h"
#include "scenes/MsgboxAck.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIEventCollector.h"

namespace game {

Task PanelMsgboxPlaceholder::coAsk(std::string content, std::string yesCaption, std::string noCaption, bool withNo) {
    // The panel can be destroyed while the coroutine is suspended, so self is checked after each
    // wait before a member is touched; a lost panel answers Close.
    engine::Ref<PanelMsgboxPlaceholder> self(this);
    while (self && self->asking_) co_yield nullptr;
    if (!self) co_yield QxCoroutine::Return(MsgboxAck::Close);
    asking_ = true;
    if (engine::UILabel* label = text.Get()) label->SetText(content);
    if (engine::UILabel* label = yesLabel.Get(); label && !yesCaption.empty()) label->SetText(yesCaption);
    if (engine::UILabel* label = noLabel.Get(); label && !noCaption.empty()) label->SetText(noCaption);
    if (engine::GameObject* button = no.Get()) button->SetActive(withNo);
    PanelManager::Instance()->SetPanelActive(PanelName, true);

    UIEventCollector collector;
    if (engine::GameObject* button = yes.Get()) collector.Attach(*button);
    // A hidden no button is left out of the wait.
    if (engine::GameObject* button = no.Get(); button && withNo) collector.Attach(*button);
    RoutinePtr wait = collector.WaitOnce(UIEventCollector::OnClick);
    co_yield wait;
    const int chosen = QxCoroutine::GetResult<int>(wait, -1);
    if (!self) co_yield QxCoroutine::Return(MsgboxAck::Close);
    // Lets the next waiting question proceed.
    asking_ = false;
    HideUI();
    // Only result 1 means No; all others, the fallback -1 included, mean Yes.
    co_yield QxCoroutine::Return(chosen == 1 ? MsgboxAck::No : MsgboxAck::Yes);
}

std::vector<std::string> PanelMsgboxPlaceholder::MissingParts() const {
    std::vector<std::string> missing;
    if (!text) missing.push_back("text");
    if (!yes) missing.push_back("yes");
    if (!no) missing.push_back("no");
    return missing;
}

} // namespace game
