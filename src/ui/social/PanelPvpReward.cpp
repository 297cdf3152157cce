/*
 * Shows the player's chests and the queue in which they unlock, and sends the requests to queue a
 * chest, open one or buy another slot. ManagerChest holds the state: the Update methods copy it to
 * the slots, on enabling, on a dirty mark and, for the times, in a repeating loop. Dragging a
 * chest records its place and dropping it starts the unlock, while a click on a queue slot buys,
 * opens or pays depending on that slot. The requests share coChestRequest, which reports -1 when
 * no answer came. A successful open leaves its index in _openedIdx, and the next UpdateChest turns
 * that into the closing-up animation.
 */
#include "ui/social/PanelPvpReward.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/ChestDataPacket.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "net/NetMsgboxRequests.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerChest.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "ui/social/ChestBlockHandler.h"
#include "ui/social/ChestHandler.h"
#include "ui/social/SocialRows.h"

#include <fmt/format.h>

namespace game {

namespace {

// Logged both when a request is blocked by another and when its reply is missing.
constexpr const char* NotDone = "尚未完成";
constexpr const char* RewardPanel = "Panel_reward";
constexpr const char* LobbyPanel = "Panel_lobby";
constexpr const char* MatchPanel = "Panel_lobby_Match";

// Takes null, so optional parts can be passed straight from Get.
void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void Play(const engine::Ref<QXUIPlaysound>& sound)
{
    if (QXUIPlaysound* shown = sound.Get())
        shown->Play();
}

ManagerChest& Chests() { return ManagerChest::Instance(); }

} // namespace

// Builds the time from its non-zero parts and leaves out seconds once there are hours. 3725
// seconds gives 1 hour and 02 minutes with the 5 seconds dropped, while 125 gives 02 minutes and
// 05 seconds. Zero or a negative value gives an empty text.
std::string PanelPvpReward::TimeText(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    // Whole hours, days included: a chest of 25 hours reads 25 hours.
    const int hours = seconds / 3600;
    // The remainder removes the whole hours: 3725 / 60 is 62, and 62 % 60 leaves 2 minutes.
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    auto text = [](int number, const std::string& value) {
        return GameData::GetUIString(PanelUiDefine::PANEL_PVP_REWARD, number, value);
    };
    std::string shown;
    if (hours != 0)
        shown += text(HoursText, std::to_string(hours));
    if (minutes != 0)
        shown += text(MinutesText, fmt::format("{:02}", minutes));
    if (rest != 0 && hours == 0)
        shown += text(SecondsText, fmt::format("{:02}", rest));
    return shown;
}

const engine::TemplateParts<PanelPvpReward>& PanelPvpReward::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // A slot for each chest the player can hold.
    constexpr auto chests = engine::PartCount::Exactly(ManagerChest::MAX_CHEST_NUM);
    // The chest places and drag containers must match the player's chest limit exactly. The queue
    // slots have no such count, which is why the code below checks indexes against
    // chestBlock.size().
    static const auto parts = engine::TemplateParts<PanelPvpReward>()
        .Components("chestHandler", &PanelPvpReward::chestHandler, chests)
        .Components("dropChest", &PanelPvpReward::dropChest, chests)
        .Component("dropRoot", &PanelPvpReward::dropRoot)
        .Components("chestBlock", &PanelPvpReward::chestBlock)
        .Component("lbTitle", &PanelPvpReward::lbTitle)
        .Component("lbUnlock", &PanelPvpReward::lbUnlock, optional)
        .Object("btnBack", &PanelPvpReward::btnBack)
        .Object("BtnPopInfo", &PanelPvpReward::BtnPopInfo, optional)
        .Object("BtnClosePop", &PanelPvpReward::BtnClosePop, optional)
        .Object("InfoPage", &PanelPvpReward::InfoPage, optional)
        .Object("TutorialPage", &PanelPvpReward::TutorialPage, optional)
        .Object("TutorialtextPage", &PanelPvpReward::TutorialtextPage, optional)
        .Component("TutorialtextScroll", &PanelPvpReward::TutorialtextScroll, optional)
        .Objects("TutorialText", &PanelPvpReward::TutorialText, optional)
        .Objects("btnTUT", &PanelPvpReward::btnTUT, optional)
        .Component("seChestDrag", &PanelPvpReward::seChestDrag, optional)
        .Component("seChestDrop", &PanelPvpReward::seChestDrop, optional);
    return parts;
}

std::vector<std::string> PanelPvpReward::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelPvpReward::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_PVP_REWARD); }

void PanelPvpReward::OnPanelStart()
{
    // Binds a click and skips a missing button, as several of them are optional.
    auto bind = [this](engine::GameObject* button, std::function<void()> action) {
        if (button)
            UIEvent(*button)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    bind(btnBack.Get(), [this] { OnBack(); });
    for (std::size_t i = 0; i < chestBlock.size(); ++i)
        if (ChestBlockHandler* slot = chestBlock[i].Get()) {
            // The slot number is stored on the listener and read back at the click. A parameter of
            // another type becomes -1, which OnClickBlock rejects.
            QxEventListener* relay = UIEvent(slot->GetGameObject());
            relay->parameter = static_cast<int>(i);
            relay->runClick = [this, relay](engine::GameObject&) {
                const int* index = std::any_cast<int>(&relay->parameter);
                return RoutinePtr(OnClickBlock(index ? *index : -1));
            };
        }
    for (std::size_t j = 0; j < dropChest.size(); ++j)
        if (engine::UIDragDropContainer* place = dropChest[j].Get()) {
            // Gives each container its place number, which OnDragChest reads back to learn where
            // the drag began.
            place->parameter = static_cast<int>(j);
            place->onDragged = [this](engine::GameObject&) { OnDragChest(); };
        }
    // The root takes the drop for the whole queue: where a chest lands inside it makes no
    // difference, since the unlock request carries just the chest's place.
    if (engine::UIDragDropContainer* root = dropRoot.Get())
        root->onDropped = [this](engine::GameObject& dropped) { OnDropChest(dropped); };
    bind(BtnPopInfo.Get(), [this] { OnPopInfo(); });
    bind(BtnClosePop.Get(), [this] { OnClosePop(); });
    // The button's position is the topic number, so btnTUT and TutorialText must be in the same
    // order.
    for (std::size_t k = 0; k < btnTUT.size(); ++k)
        bind(btnTUT[k].Get(), [this, k] { OnTutorial(static_cast<int>(k)); });
}

void PanelPvpReward::OnPanelEnable()
{
    SocialRows::SetText(lbTitle.Get(), GetUIString(TitleText));
    SocialRows::SetText(lbUnlock.Get(), GetUIString(UnlockCaption));
    UpdateBlock();
    UpdateChest();
    UpdateChestTime();
    // The refresh loop has no end of its own, so the flag keeps a later enable from adding a
    // second one to the worker.
    if (!refreshing_) {
        refreshing_ = true;
        GetWorker() + RoutinePtr(coPanelUpdate());
    }
    // Forgets the slots of earlier requests, so a reopened screen plays no effect for them.
    _openedIdx = -1;
    _unlockIndex = -1;
}

void PanelPvpReward::OnSetActive(bool active, const std::any&)
{
    if (!active)
        return;
    FunctionStateManager& functions = FunctionStateManager::Instance();
    // The introduction plays until its flag is set, which happens at the end of this method; later
    // visits stop here.
    if (functions.CheckUITutorial(FirstVisitFlag))
        return;
    // The player is fetched just if it already exists, and the event is reported with level 0
    // otherwise.
    const PlayerGlobal* player = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance() : nullptr;
    QXOrvoGamePlugin::spriglyEventAchievement("EVENT", QXOrvoGamePlugin::nServerId, player ? player->level() : 0,
                                             "TUTORIALS", fmt::format("TUTORIALS{}", FirstVisitTutorial), "SUCCESS");
    PlayTutorial(FirstVisitTutorial);
    functions.SetUITutorial(FirstVisitFlag);
}

void PanelPvpReward::OnPanelDirty()
{
    UpdateBlock();
    UpdateChest();
    UpdateChestTime();
    CheckWaitingTutorial();
}

Task PanelPvpReward::coPanelUpdate()
{
    // The worker steps only while the screen is shown.
    while (true) {
        // Remaining times change without a dirty mark, so they are polled. The tutorial check
        // shares the loop, because a chest may enter the queue at any moment.
        UpdateChestTime();
        CheckWaitingTutorial();
        co_yield std::make_shared<QxWaitForSeconds>(RefreshSeconds);
    }
}

void PanelPvpReward::UpdateBlock()
{
    // Slots are bought from the left: with a size of 2, slots 0 and 1 are open and slot 2 is still
    // locked.
    const int bought = Chests().GetUnlockSize();
    for (std::size_t i = 0; i < chestBlock.size(); ++i)
        if (ChestBlockHandler* slot = chestBlock[i].Get())
            slot->SetUnlock(static_cast<int>(i) < bought);
}

void PanelPvpReward::UpdateChest()
{
    const auto& places = Chests().ChestArray;
    // Bounded by both sizes, as the template's places and the manager's array are separate lists.
    for (std::size_t i = 0; i < chestHandler.size() && i < places.size(); ++i)
        if (ChestHandler* chest = chestHandler[i].Get()) {
            const std::uint8_t type = places[i].ChestType;
            // A chest still in its place isn't counting down, so it shows the full unlock time of
            // its type.
            chest->SetInfo(type, EnumChestState::LOCK);
            chest->SetTime(TimeText(ManagerChest::GetUnlockTime(type)), true, false);
        }
    const auto& queue = Chests().UnlockList;
    for (std::size_t j = 0; j < chestBlock.size(); ++j)
        if (ChestBlockHandler* slot = chestBlock[j].Get()) {
            // Cleared first, so a slot beyond the end of the queue doesn't keep the chest it
            // showed before.
            slot->SetInfo(0, false);
            if (j < queue.size())
                slot->SetInfo(queue[j].ChestType, queue[j].isUnlock);
        }
    // The index is used once and reset, so a further redraw doesn't repeat the animation. The
    // queue length passed along is the one just drawn.
    if (_openedIdx != -1) {
        GetWorker() + RoutinePtr(coFillVacancyAnim(_openedIdx, static_cast<int>(queue.size())));
        _openedIdx = -1;
    }
}

void PanelPvpReward::UpdateChestTime()
{
    const auto& queue = Chests().UnlockList;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (i >= chestBlock.size()) {
            // The queue's count is a byte; the template has fewer slots. Told
            // once per queue length, not at every refresh.
            if (warnedQueue_ == queue.size())
                break;
            warnedQueue_ = queue.size();
            Log::Warn("PanelPvpReward: the unlock queue holds {0} chests, the screen {1} slots; the rest are not drawn",
                      queue.size(), chestBlock.size());
            break;
        }
        ChestBlockHandler* slot = chestBlock[i].Get();
        if (!slot)
            continue;
        const ManagerChest::Chest& chest = queue[i];
        slot->SetInfo(chest.ChestType, chest.isUnlock);
        // A time of 0 means ready to open. Otherwise the slot shows the remaining time and the
        // price for opening early.
        if (chest.Time != 0) {
            // The last argument turns true once the countdown has moved: for a full time of 3600
            // it is false at 3600 and true at 3599.
            slot->SetTime(TimeText(chest.Time), true, chest.Time < ManagerChest::GetUnlockTime(chest.ChestType));
            const std::optional<int> price = Chests().GetPrice(static_cast<int>(i));
            // Without a price the text is emptied, so no old amount stays on the slot.
            slot->SetPrice(price ? std::to_string(*price) : std::string());
        } else {
            slot->SetTime(GetUIString(ReadyText), true, false);
        }
    }
}

void PanelPvpReward::CheckWaitingTutorial()
{
    // Waits until the queue holds at least one chest, which is the event the tutorial step is
    // about.
    if (!waitingForQueue_ || Chests().UnlockList.empty())
        return;
    // Cleared before the call, so the step is reported once even if OnSetComplete leads back here.
    waitingForQueue_ = false;
    if (PanelManager* manager = PanelManager::Instance())
        if (auto* tutorial = dynamic_cast<ITutorialPanel*>(manager->GetPanel(TutorialPanelName)))
            tutorial->OnSetComplete();
}

void PanelPvpReward::OnDragChest()
{
    // The container being dragged is found through the static current. Without one, or without an
    // int in its parameter, the selection becomes -1 and the drop is ignored.
    const engine::UIDragDropContainer* place = engine::UIDragDropContainer::current;
    const int* index = place ? std::any_cast<int>(&place->parameter) : nullptr;
    _selectIndex = index ? *index : -1;
    Play(seChestDrag);
}

void PanelPvpReward::OnDropChest(engine::GameObject& dropped)
{
    // A drop counts only after OnDragChest has recorded a valid place.
    if (_selectIndex < 0)
        return;
    Play(seChestDrop);
    // The chest view may sit on the dropped object or on a child, inactive children included.
    const ChestView* chest = dropped.GetComponent<ChestView>();
    if (!chest)
        chest = dropped.GetComponentInChildren<ChestView>(true);
    // A chest type without design data is never sent to the server.
    if (!chest || !GameData::Instance().GetChestData(chest->ChestType()))
        return;
    GetWorker() + RoutinePtr(coUnlockChest(_selectIndex));
    _selectIndex = -1;
    MarkUIDirty();
}

// Sends one chest request, with the operation as its first byte, and waits for the answer. The
// result is the server's code, or -1 when nothing was sent or no reply came.
Task PanelPvpReward::coChestRequest(std::vector<std::uint8_t> fields)
{
    NetManager& net = NetManager::Instance();
    // Checked before the request is built: while another one blocks the net manager, this ends
    // with -1 instead of queueing.
    if (net.IsBlocking()) {
        Log::Warn("{0}", NotDone);
        co_yield QxCoroutine::Return(-1);
        co_return;
    }
    auto request = std::make_shared<FlashAsyncRequest>(ChestRequest);
    for (std::uint8_t field : fields)
        request->WriteUInt8(field);
    net.SendAsync(request);
    co_yield RoutinePtr(request);
    if (!request->response()) {
        Log::Warn("{0}", NotDone);
        co_yield QxCoroutine::Return(-1);
        co_return;
    }
    co_yield QxCoroutine::Return(static_cast<int>(request->response()->ReadAnswerCode()));
}

// The index is the chest's place among the held chests, not a position in the unlock queue.
Task PanelPvpReward::coUnlockChest(int idx)
{
    RoutinePtr request(coChestRequest({Unlock, static_cast<std::uint8_t>(idx)}));
    co_yield request;
    // Every other answer, failures included, shows nothing here.
    if (QxCoroutine::GetResult<int>(request, -1) == QueueFull)
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(QueueFullText), "");
}

Task PanelPvpReward::OnClickBlock(int index)
{
    // Rejects the -1 of a bad parameter, an index past the slots and a slot missing from the
    // template, as the code below dereferences the slot.
    if (index < 0 || index >= static_cast<int>(chestBlock.size()) || !chestBlock[static_cast<std::size_t>(index)])
        co_return;
    ChestBlockHandler& slot = *chestBlock[static_cast<std::size_t>(index)];
    // A slot not yet bought offers itself for sale, and the click goes no further whatever the
    // player answers.
    if (!slot.Unlock()) {
        const int price = GameData::GetUseNumValue(SlotPriceUseNumber, 0);
        const ISceneGlobal::MsgboxPtr box =
            SceneServices::Global().RequestMsgbox_YesNo(GetUIString(BuySlotText, std::to_string(price)), true);
        co_yield box;
        if (!box || box->ack != MsgboxAck::Yes)
            co_return;
        co_yield coAddUnlockSize(index);
        co_return;
    }
    const auto& queue = Chests().UnlockList;
    // A slot past the queue (the server cut it since the slot was drawn) holds nothing.
    if (index >= static_cast<int>(queue.size()))
        co_return;
    // A copy, so the checks below don't depend on an element of a list that can change.
    const ManagerChest::Chest chest = queue[static_cast<std::size_t>(index)];
    if (chest.Time == 0) {
        // A finished chest opens at once. The cost of 0 makes coOpenChest send the free form of
        // the request.
        co_yield coOpenChest(index, 0);
        co_return;
    }
    const ChestGameData* row = GameData::Instance().GetChestData(chest.ChestType);
    const std::optional<int> price = Chests().GetPrice(index);
    // Without design data or a price there is nothing to offer, so the click ends without a
    // question.
    if (!row || !price)
        co_return;
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(
        GetUIString(PayToOpenText, std::to_string(*price), std::string(row->Name)), true);
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes)
        co_return;
    // The price was fixed before the question, so the amount the player agreed to is the one
    // passed on.
    co_yield coOpenChest(index, *price);
}

Task PanelPvpReward::coOpenChest(int idx, int cost)
{
    // The price byte carries the low 8 bits only; the server decides.
    std::vector<std::uint8_t> fields{Open, static_cast<std::uint8_t>(idx)};
    // The paid form puts the price before the index. A cost of 300 is sent as 44, since 300 & 0xFF
    // leaves 44.
    if (cost != 0)
        fields = {OpenPaying, static_cast<std::uint8_t>(cost & 0xFF), static_cast<std::uint8_t>(idx)};
    RoutinePtr request(coChestRequest(std::move(fields)));
    co_yield request;
    const int code = QxCoroutine::GetResult<int>(request, -1);
    // Nothing moves yet: the index waits for the next UpdateChest, which starts the animation. A
    // code above 0 is shown to the player, and -1 was already logged.
    if (code == 0)
        _openedIdx = idx;
    else if (code > 0)
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
}

Task PanelPvpReward::coAddUnlockSize(int index)
{
    // Kept in a member during the request, so OnPanelEnable can cancel the effect by setting it to
    // -1 if the screen is reopened meanwhile.
    _unlockIndex = index;
    RoutinePtr request(coChestRequest({AddSlot}));
    co_yield request;
    const int code = QxCoroutine::GetResult<int>(request, -1);
    if (code > 0) {
        co_yield MsgboxCase::Instance().coShowMsgBoxAck(code);
        co_return;
    }
    if (code < 0)
        co_return;
    // The index is checked again because it may have changed during the wait. Just the effect
    // plays here; the open state itself is set by UpdateBlock.
    if (_unlockIndex >= 0 && _unlockIndex < static_cast<int>(chestBlock.size()))
        if (ChestBlockHandler* slot = chestBlock[static_cast<std::size_t>(_unlockIndex)].Get())
            slot->UnlockFx();
    _unlockIndex = -1;
}

// Closes the gap left by an opened chest by letting each later chest slide one slot forward. It
// first places them at their old positions, waits for the reward panel to close and then moves
// them one by one.
Task PanelPvpReward::coFillVacancyAnim(int openedIdx, int maxCount)
{
    engine::Ref<PanelPvpReward> self(this);
    // Each step also uses slot i + 1, so the end stays one below the slot count. With 4 slots,
    // slot 1 opened and 2 chests left, the end is 2 and just slot 1 is filled, from slot 2.
    const int leng = std::min(maxCount, static_cast<int>(chestBlock.size()) - 1);
    auto slot = [this](int i) { return chestBlock[static_cast<std::size_t>(i)].Get(); };
    for (int i = openedIdx; i < leng; ++i)
        if (ChestBlockHandler* here = slot(i); here && slot(i + 1))
            if (engine::Transform* behind = slot(i + 1)->TreasureBoxTrans()) {
                // The slots already show the new queue, so each box starts from its right
                // neighbour's position, where that chest stood before. The neighbour's label is
                // hidden until its turn.
                here->PrepareFillVacancyAnim(behind->Position());
                slot(i + 1)->EnabledLabel(false);
            }
    // The reward panel would cover the movement, so it has to be closed first.
    while (PanelManager::Instance()->PanelIsActive(RewardPanel)) {
        co_yield std::make_shared<QxWaitForSeconds>(RefreshSeconds);
        // The panel can be destroyed during a wait, and the slot lambda reads its members, so the
        // check must come before the next use.
        if (!self)
            co_return;
    }
    for (int i = openedIdx; i < leng; ++i) {
        if (ChestBlockHandler* here = slot(i))
            here->FillVacancyAnim();
        if (ChestBlockHandler* behind = slot(i + 1))
            behind->EnabledLabel(true);
        co_yield std::make_shared<QxWaitForSeconds>(RefreshSeconds);
        if (!self)
            co_return;
    }
}

void PanelPvpReward::OnBack()
{
    PanelLobby::isOpenWyvip = false;
    PanelManager* manager = PanelManager::Instance();
    manager->SetPanelActive(PanelName, false);
    // The panels that may lie behind are redrawn just when active, after this one has been hidden.
    if (manager->PanelIsActive(LobbyPanel))
        manager->MarkPanelDirty(LobbyPanel);
    if (manager->PanelIsActive(MatchPanel))
        manager->MarkPanelDirty(MatchPanel);
}

void PanelPvpReward::OnPopInfo()
{
    // Opens on the topic list even if a topic text was showing when the help was last used.
    Show(InfoPage.Get(), true);
    Show(TutorialPage.Get(), true);
    Show(TutorialtextPage.Get(), false);
}

void PanelPvpReward::OnTutorial(int topic)
{
    Show(TutorialPage.Get(), false);
    Show(TutorialtextPage.Get(), true);
    // Back to the top, since all topics share one scroll view and a new text would otherwise begin
    // where the last one was left.
    if (engine::UIScrollView* scroll = TutorialtextScroll.Get())
        scroll->ResetPosition();
    for (std::size_t i = 0; i < TutorialText.size(); ++i)
        Show(TutorialText[i].Get(), static_cast<int>(i) == topic);
}

void PanelPvpReward::OnClosePop()
{
    // Closing works in two steps: from a topic text back to the topic list, and from the list out
    // of the help.
    if (TutorialtextPage && TutorialtextPage->ActiveSelf()) {
        Show(TutorialPage.Get(), true);
        Show(TutorialtextPage.Get(), false);
        return;
    }
    Show(InfoPage.Get(), false);
}

void PanelPvpReward::onPanelTutorial(const std::vector<int>& steps)
{
    // Step 1 closes the screen just as the back button does; other steps are ignored.
    if (!steps.empty() && steps[0] == 1)
        OnBack();
}

void PanelPvpReward::onPanelWaitTutorial(const std::vector<int>& steps)
{
    if (steps.empty() || steps[0] != 2)
        return;
    // Checked at once as well, so a queue that already holds a chest completes the step without
    // waiting for the next refresh.
    waitingForQueue_ = true;
    CheckWaitingTutorial();
}

} // namespace game
