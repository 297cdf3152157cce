// Chat lines, pings, speech bubbles and the connection mark of the battle HUD.

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "effects/EffectObject.h"
#include "rules/board/Map.h"
#include "rules/board/MatchServices.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "scenes/SceneGlobalLogin.h"
#include "ui/battle/hud/HudChat.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/TextWidgets.h"

#include <cmath>

namespace game {

namespace {

// Icon kind of the chat emotes.
constexpr int EmoteIconKind = 27;

// An empty reference is ignored, and SetActive is called only on a real change, so a redraw that
// asks for the same state again disturbs nothing.
void Show(engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* found = object.Get(); found && found->ActiveSelf() != show)
        found->SetActive(show);
}

bool ShownSelf(const engine::Ref<engine::GameObject>& object)
{
    return object && object->ActiveSelf();
}

void Restart(engine::Ref<engine::GameObject>& object)
{
    // Switching off and on again makes an effect that is still active go through its enabling once
    // more; Show would leave such an object alone.
    if (engine::GameObject* found = object.Get()) {
        found->SetActive(false);
        found->SetActive(true);
    }
}

int ParameterOf(engine::GameObject& widget)
{
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // not an int; the result is then -1, which callers treat as no line.
    if (const int* index = std::any_cast<int>(&QxEventListener::Get(widget)->parameter))
        return *index;
    return -1;
}

std::string LineText(const engine::Ref<QXLabel>& label)
{
    // The text is looked up again from the label's string IDs, so it does not depend on what the
    // label displays at the moment.
    if (const QXLabel* found = label.Get())
        return GameData::GetUIString(found->UITypeID, found->UIStringID);
    return {};
}

// The client takes part in a battle of several human players.
bool TakesPartInMultiPlayer()
{
    const MatchServices* match = MatchServices::Instance();
    const SceneBattle* scene = SceneBattle::Instance();
    return match && match->isMultiPlayer() && scene && !scene->isNotMainPlayer();
}

} // namespace

std::int64_t PanelBattle::TickCount() const
{
    if (tickCount)
        return tickCount();
    // Seconds become milliseconds, the unit of _chatCoolDown: 12.5 s gives 12500.
    return static_cast<std::int64_t>(engine::Time::RealtimeSinceStartup() * 1000.0);
}

// The list.

void PanelBattle::UpdateChatList()
{
    // Three states are told apart here: the list is open, a ping type is chosen and a board cell
    // is awaited, or everything is closed. The handlers only set flags and mark the panel dirty;
    // the widgets change here.
    if (_isShowChatList && _selectPingType < 0) {
        // _isShowingChatList holds what was last animated, so the tween starts on the change of
        // state and not at every redraw while the list stays open.
        if (!_isShowingChatList) {
            _isShowingChatList = true;
            if (engine::GameObject* list = tweenChat.Get()) {
                engine::Transform& transform = list->GetTransform();
                // The closing tween ends by switching the list off, so a list reopened within
                // those 0.15 s must drop it first.
                engine::TweenManager::Default().KillTarget(&transform);
                list->SetActive(true);
                const glm::vec3 scale = transform.LocalScale();
                // Only the height is animated, starting from its present value, so a list caught
                // half closed opens from there without a jump.
                engine::ObjectTweens::Scale(transform, {scale.x, 1.0f, scale.z}, 0.15f)
                    ->SetEase(engine::Ease::OutCubic);
            }
        }
        Show(PingMsgRoot, _isPingType);
        Show(btnSwithChatMsgLeft, _isPingType);
        Show(ChatMsgRoot, !_isPingType);
        Show(btnSwithChatMsg, !_isPingType);
        Show(btnCloseChatMsg, true);
        return;
    }
    if (_isShowingChatList) {
        _isShowingChatList = false;
        if (engine::GameObject* list = tweenChat.Get()) {
            engine::Transform& transform = list->GetTransform();
            engine::TweenManager::Default().KillTarget(&transform);
            const glm::vec3 scale = transform.LocalScale();
            // The tween holds a reference rather than a bare pointer and looks the object up again
            // at its end, as the list may be gone by then.
            engine::Ref<engine::GameObject> closing(list);
            engine::ObjectTweens::Scale(transform, {scale.x, 0.01f, scale.z}, 0.15f)
                ->SetEase(engine::Ease::InCubic)
                .OnComplete([closing] {
                    if (engine::GameObject* still = closing.Get())
                        still->SetActive(false);
                });
        }
    }
    // The list has folded, but its close button stays as the way to cancel, while the ping area
    // waits for the touch that OnPingMap handles.
    if (_selectPingType >= 0) {
        Show(btnCloseChatMsg, true);
        Show(btnPingMap, true);
        Show(lbPingHint, true);
        return;
    }
    Show(btnCloseChatMsg, false);
    Show(btnPingMap, false);
    Show(lbPingHint, false);
    engine::GameObject* button = btnOpenChatMsg ? &btnOpenChatMsg->GetGameObject() : nullptr;
    if (_showBtnMsg) {
        // Read before the button is switched on below: the closing effect belongs only to the
        // button's return from hidden, not to later redraws.
        const bool wasShown = button && button->ActiveSelf();
        if (fxCloseChatMsg && !fxCloseChatMsg->ActiveSelf() && !wasShown)
            fxCloseChatMsg->SetActive(true);
        if (button && !wasShown)
            button->SetActive(true);
    } else if (button && button->ActiveSelf()) {
        button->SetActive(false);
    }
}

void PanelBattle::OnOpenChatList(engine::GameObject&)
{
    // This is where the cool-down is enforced; UpdateChat merely greys the button.
    if (TickCount() < _chatCoolDown)
        return;
    _isShowChatList = true;
    MarkUIDirty();
    PanelManager::Instance()->SetPanelActive("Panel_battle_info", false);
    Restart(fxOpenChatMsg);
}

void PanelBattle::OnClickChatMsg(engine::GameObject& button)
{
    _isShowChatList = false;
    _chatCoolDown = TickCount() + HudChat::CoolDownMs;
    SceneBattle* scene = SceneBattle::Instance();
    if (scene && _curPlayer)
        scene->SendChat(ParameterOf(button), _curPlayer->objID);
    MarkUIDirty();
}

void PanelBattle::OnClickPingMsg(engine::GameObject& button)
{
    // _isShowChatList stays set: the chosen type alone makes the next redraw fold the list and
    // wait for a cell.
    _selectPingType = ParameterOf(button);
    MarkUIDirty();
}

void PanelBattle::OnSwitchChatList(engine::GameObject&)
{
    _isPingType = !_isPingType;
    MarkUIDirty();
}

void PanelBattle::OnPingMap(engine::GameObject&)
{
    if (_selectPingType >= 0) {
        if (_isPingType) {
            const std::optional<MapVector> cell = CurrentCell();
            SceneBattle* scene = SceneBattle::Instance();
            if (cell && cell->isValid() && scene && _curPlayer) {
                // The cool-down starts only for a ping that is really sent; a touch without a
                // valid cell costs nothing.
                _chatCoolDown = TickCount() + HudChat::CoolDownMs;
                scene->SendPingSpot(_selectPingType, _curPlayer->objID, cell->x, cell->y);
            }
        }
        // Cleared whether or not a ping went out, so a single touch ends the aiming.
        _selectPingType = -1;
    }
    _isShowChatList = false;
    MarkUIDirty();
}

void PanelBattle::OnCloseChatList(engine::GameObject&)
{
    // Both flags have to go: a ping type left set would keep the ping area and its hint on the
    // screen.
    _selectPingType = -1;
    _isShowChatList = false;
    MarkUIDirty();
    Restart(fxCloseChatMsg);
}

void PanelBattle::UpdateChat()
{
    if (!_showBtnMsg)
        return;
    if (engine::UISprite* button = btnOpenChatMsg.Get()) {
        const bool cooling = TickCount() < _chatCoolDown;
        button->SetColor(cooling ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White());
    }
}

// Lines and pings that arrive.

void PanelBattle::AddChat(CharObject& obj, int stringID)
{
    // A computer emote 0 arrives as line -1: lines are counted from 0.
    if (stringID < 0 || stringID >= static_cast<int>(lbChatMsg.size()))
        return;
    AddChatShow(obj, LineText(lbChatMsg[static_cast<std::size_t>(stringID)]), stringID + 1);
}

void PanelBattle::AddPingSpot(CharObject& obj, int stringID, MapVector pos)
{
    if (stringID < 0 || stringID >= static_cast<int>(lbPingMsg.size()))
        return;
    const BattleGlobal& global = BattleGlobal::Instance();
    AddPingEffect(pos, stringID, obj.ownPlayerID() == global.MyPlayerID());
    // Emote -1 hides the emote sprite, so a ping's bubble holds text alone.
    AddChatShow(obj, LineText(lbPingMsg[static_cast<std::size_t>(stringID)]), -1);
}

void PanelBattle::AddPingEffect(MapVector pos, int, bool)
{
    // The marker is the same for every ping, under the battle scene's
    // objects on the layer of the board's UI.
    const SceneBattle* scene = SceneBattle::Instance();
    engine::GameObject* map = scene ? scene->MapObject() : nullptr;
    engine::Transform* parent = map ? &map->GetTransform() : nullptr;
    const glm::vec3 world = Map::MapToWorldPoint(pos, 1);
    // The effect takes a position local to its parent, so the world point is converted when the
    // scene's map object exists and used as it is otherwise.
    EffectObject::PlayEffect(PingEffectID, parent ? parent->InverseTransformPoint(world) : world, parent);
}

void PanelBattle::WaitPlayerSync(bool val)
{
    if (!TakesPartInMultiPlayer())
        return;
    // With val true each listed unit gets a staying "..." bubble; with false the same call ends in
    // CleanChatShow.
    for (CharObject* unit : BattleGlobal::Instance().GetUnSyncCharObjs(val))
        AddChatShow(*unit, "...", val, -1);
}

// Bubbles.

const PanelBattle::UIChatWithHero* PanelBattle::BubbleOf(const CharObject& obj) const
{
    for (const UIChatWithHero& slot : uiChatWithHero) {
        // Slots are matched by owning player and not by unit, so all units of one player share a
        // single bubble.
        if (slot.charObj && slot.charObj->ownPlayerID() == obj.ownPlayerID())
            return &slot;
    }
    return nullptr;
}

void PanelBattle::AddChatShow(const CharObject& obj, const std::string& content, int emoteID)
{
    // isActive matters only to staying bubbles; the true here is a filler.
    ShowBubble(obj, content, false, true, emoteID);
}

void PanelBattle::AddChatShow(const CharObject& obj, const std::string& content, bool isActive, int emoteID)
{
    ShowBubble(obj, content, true, isActive, emoteID);
}

void PanelBattle::ShowBubble(const CharObject& obj, const std::string& content, bool staying, bool isActive,
                             int emoteID)
{
    engine::GameObject* anchor = obj.hpAnchor();
    if (!anchor)
        return;
    if (staying && !isActive) {
        CleanChatShow(obj);
        return;
    }
    UIChatWithHero* slot = nullptr;
    for (UIChatWithHero& candidate : uiChatWithHero) {
        // A player whose bubble is still up gets no second one: the new line is dropped and the
        // old bubble runs on. The loop therefore goes through all slots even after it has found a
        // free one.
        if (candidate.charObj && candidate.charObj->ownPlayerID() == obj.ownPlayerID())
            return;
        const bool hidden = !candidate.MsgBubble || !candidate.MsgBubble->GetGameObject().ActiveSelf();
        if (!slot && hidden)
            slot = &candidate;
    }
    if (!slot || !slot->MsgBubble)
        return;
    // From here the slot is taken, until the fade's end or CleanChatShow resets charObj.
    slot->charObj = const_cast<CharObject*>(&obj);
    engine::UILabel* text = slot->lbMsgBubbleText.Get();
    // The text must be set before the layout is worked out, since Place receives the label's width
    // and height.
    if (text)
        text->SetText(content);

    const glm::vec3 world = -Map::MapToWorldPoint(obj.chessPosition, obj.volume);
    const HudChat::BubbleLayout layout =
        HudChat::Place(static_cast<int>(world.x), static_cast<int>(world.z), obj.volume,
                       text ? static_cast<float>(text->Width()) : 0.0f, text ? static_cast<float>(text->Height()) : 0.0f);
    engine::UIWidget& bubble = *slot->MsgBubble;
    bubble.SetAnchor(&anchor->GetTransform(), layout.left, layout.bottom, layout.right, layout.top);
    if (text) {
        text->SetPivot(layout.textPivot);
        text->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (engine::UISprite* frame = slot->spMsgBubble.Get()) {
        // The frame is tied to the text, 40 units wider on each side, so it follows the length of
        // the line.
        if (text)
            frame->SetAnchor(&text->GetTransform(), -40, -layout.marginBelow, 40, layout.marginAbove);
        frame->GetTransform().SetLocalScale({layout.frameScale.x, layout.frameScale.y, 1.0f});
    }
    if (engine::UISprite* emote = slot->spEmote.Get()) {
        if (emoteID < 0) {
            emote->GetGameObject().SetActive(false);
        } else {
            emote->GetGameObject().SetActive(true);
            SetUIIcon(emote, EmoteIconKind, emoteID);
        }
    }
    bubble.GetGameObject().SetActive(true);
    bubble.UpdateAnchors();
    // Slots are reused, and a tween left from an earlier bubble would go on changing the alpha of
    // this one.
    engine::TweenManager::Default().KillTarget(&bubble);
    engine::Ref<engine::UIWidget> shown(&bubble);
    if (!staying) {
        bubble.SetAlpha(1.0f);
        CharObject* owner = slot->charObj;
        engine::Ref<PanelBattle> self(this);
        engine::ObjectTweens::Alpha(bubble, 0.0f, 0.5f)->SetDelay(1.5f).SetTarget(&bubble).OnComplete([self, shown, owner] {
            if (engine::UIWidget* still = shown.Get())
                still->GetGameObject().SetActive(false);
            if (PanelBattle* hud = self.Get()) {
                for (UIChatWithHero& used : hud->uiChatWithHero) {
                    // The slot is released only if it still belongs to the unit this fade began
                    // with, so a late completion cannot free another speaker's slot.
                    if (used.MsgBubble.Get() == shown.Get() && used.charObj == owner)
                        used.charObj = nullptr;
                }
            }
        });
    } else {
        // A staying bubble starts invisible, waits 0.5 s and is full after 1 s, so a wait that
        // ends within the first half second never shows on the screen.
        bubble.SetAlpha(0.0f);
        engine::ObjectTweens::Alpha(bubble, 1.0f, 0.5f)->SetDelay(0.5f).SetTarget(&bubble);
    }
}

void PanelBattle::CleanChatShow(const CharObject& obj)
{
    for (UIChatWithHero& slot : uiChatWithHero) {
        if (slot.charObj && slot.charObj->ownPlayerID() == obj.ownPlayerID()) {
            if (engine::UIWidget* bubble = slot.MsgBubble.Get()) {
                // The tween goes first, otherwise a pending fade would keep working on a bubble
                // already hidden and perhaps given to someone else.
                engine::TweenManager::Default().KillTarget(bubble);
                bubble->GetGameObject().SetActive(false);
            }
            slot.charObj = nullptr;
            return;
        }
    }
}

// Connection mark.

void PanelBattle::UpdatePing()
{
    if (!TakesPartInMultiPlayer())
        return;
    const int echo = SceneGlobalLogin::Get().lastPingTime();
    // A negative echo time means there is no measurement to draw: the cross replaces the bars, and
    // lastPingPercent keeps its value.
    if (echo < 0) {
        if (!ShownSelf(spPingX)) {
            Show(spPingX, true);
            Show(spPing, false);
        }
        return;
    }
    Show(spPingX, false);
    Show(spPing, lastPingPercent == 1.0f);
    lastPingPercent = HudChat::PingPercent(echo);
    const int white = HudChat::WhiteBars(lastPingPercent, static_cast<int>(spPings.size()));
    for (std::size_t i = 0; i < spPings.size(); ++i) {
        // Bars fill from index 0: with white at 2, bars 0 and 1 are white and the rest dark grey.
        if (engine::UISprite* bar = spPings[i].Get())
            bar->SetColor(static_cast<int>(i) < white ? engine::Color::White() : engine::Color{0.3f, 0.3f, 0.3f, 1.0f});
    }
}

} // namespace game
