#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/Lessons.h"
#include "panels/PanelBase.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIDragDropContainer;
class UILabel;
class UIScrollView;
} // namespace engine

namespace game {

class ChestBlockHandler;
class ChestHandler;
class QXUIPlaysound;

// The PvP reward chests ("Panel_pvp_reward"), shown over the lobby: the four
// chest places of won chests, the unlock queue whose chests unlock one after
// another on the server's timer, opening a ready chest for free or a locked
// one at once for gold, and buying more unlock slots. The server keeps the
// truth (message 35, ManagerChest); the screen draws it every 0.1 s.
class PanelPvpReward final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_pvp_reward";
    static constexpr int ChestRequest = 68;
    enum ChestSub : std::uint8_t { Unlock = 1, Open = 2, OpenPaying = 3, AddSlot = 4 };
    // The code of an unlock request the server refuses for a full queue.
    static constexpr std::uint8_t QueueFull = 3;
    // Texts of section PANEL_PVP_REWARD.
    static constexpr int TitleText = 1;
    static constexpr int ReadyText = 8;
    static constexpr int HoursText = 10;
    static constexpr int MinutesText = 11;
    static constexpr int PayToOpenText = 12;
    static constexpr int UnlockCaption = 13;
    static constexpr int BuySlotText = 14;
    static constexpr int QueueFullText = 15;
    static constexpr int SecondsText = 17;
    static constexpr int SlotPriceUseNumber = 48;
    static constexpr int FirstVisitTutorial = Lessons::PvpChests;
    static constexpr int FirstVisitFlag = 11;
    static constexpr float RefreshSeconds = 0.1f;

    std::vector<engine::Ref<ChestHandler>> chestHandler;
    std::vector<engine::Ref<engine::UIDragDropContainer>> dropChest;
    engine::Ref<engine::UIDragDropContainer> dropRoot;
    std::vector<engine::Ref<ChestBlockHandler>> chestBlock;
    engine::Ref<engine::UILabel> lbTitle, lbUnlock;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> BtnPopInfo, BtnClosePop, InfoPage, TutorialPage, TutorialtextPage;
    engine::Ref<engine::UIScrollView> TutorialtextScroll;
    std::vector<engine::Ref<engine::GameObject>> TutorialText;
    std::vector<engine::Ref<engine::GameObject>> btnTUT;
    engine::Ref<QXUIPlaysound> seChestDrag, seChestDrop;

    // The time text of a number of seconds: total hours, minutes, and the
    // seconds below an hour.
    static std::string TimeText(int seconds);

    void OnBack();
    void OnDragChest();
    void OnDropChest(engine::GameObject& dropped);
    Task OnClickBlock(int index);
    void OnPopInfo();
    void OnClosePop();
    void OnTutorial(int topic);

    int SelectIndex() const { return _selectIndex; }
    int OpenedIndex() const { return _openedIdx; }

    void onPanelTutorial(const std::vector<int>& steps) override;
    void onPanelWaitTutorial(const std::vector<int>& steps) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelPvpReward>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void UpdateBlock();
    void UpdateChest();
    void UpdateChestTime();
    // Completes the tutorial's wait for a queued chest once there is one.
    void CheckWaitingTutorial();
    Task coPanelUpdate();
    // Sends request 68 with its fields; ends with the answer code, or -1
    // when another request pends or none came (both logged).
    Task coChestRequest(std::vector<std::uint8_t> fields);
    Task coUnlockChest(int idx);
    Task coOpenChest(int idx, int cost);
    Task coAddUnlockSize(int index);
    Task coFillVacancyAnim(int openedIdx, int maxCount);

    int _selectIndex = -1;
    int _openedIdx = -1;
    int _unlockIndex = -1;
    bool waitingForQueue_ = false;
    bool refreshing_ = false;
    std::size_t warnedQueue_ = 0;
};

} // namespace game
