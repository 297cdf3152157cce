/*
 * Runs the battle HUD: it binds the template's widgets, turns clicks, drags and long presses into
 * board codes and skill or end-turn actions, and keeps the display up to date. Awake installs the
 * screen services and the listeners, enable resets the widgets and starts two endless update
 * tasks, and disable stops them. Handlers that change what is shown call MarkUIDirty, and
 * OnPanelDirty redraws the parts. Board input goes through boardInput_, which decides on a code,
 * and BoardCode, which delivers it with the touched cell.
 */
#include "ui/battle/hud/PanelBattle.h"

#include "ui/items/Hero2DHandler.h"
#include "effects/MeshProgress.h"
#include "ui/battle/hud/HistoryHandlers.h"
#include "ui/battle/hud/HudScreenServices.h"
#include "design/GameData.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/MatchServices.h"
#include "rules/board/SkillSlotBase.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "panels/EquipmentWidgets.h"
#include "ui/battle/hud/PanelBattleInfo.h"
#include "ui/items/PanelSkillInfo.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/battle/result/PanelBattleSub.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QXTooltip.h"
#include "panels/TextWidgets.h"
#include "ui/battle/tutorial/PanelBattleTutorial.h"
#include "core/QxWaitForSeconds.h"
#include "panels/UIEffectTriggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

// The board's cells stand on this plane, one world unit apart.
constexpr float BoardPlaneY = 1.0f;

// Rounds to the nearest whole number within 0 to max: with max 5, 5.7 gives 5 and -0.8 gives 0.
// The clamp comes before the cast, because converting a float outside the range of int is
// undefined.
int ClampedRound(float value, int max)
{
    // NaN would pass through std::clamp and reach the cast, so non-finite values end here.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::round(value), 0.0f, static_cast<float>(max)));
}

// The pointer form of any_cast gives null instead of throwing when the parameter is empty or holds
// another type, and the result is then -1.
int ParameterOf(engine::GameObject& widget)
{
    QxEventListener* events = QxEventListener::Get(widget);
    if (const int* index = std::any_cast<int>(&events->parameter))
        return *index;
    return -1;
}

void Show(engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* found = object.Get(); found && found->ActiveSelf() != show)
        found->SetActive(show);
}

} // namespace

// Sends a ray from the camera through the screen point, meets it with the board plane and turns
// the hit into a cell. It gives no value when the ray misses the plane, but a hit beside the board
// snaps to the nearest edge cell.
std::optional<MapVector> PanelBattle::CellAtScreenPoint(const engine::Camera& camera, glm::vec2 screen,
                                                        bool upsideDown)
{
    const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
    // A ray almost parallel to the board has no usable meeting point, and the division below would
    // give a huge or infinite distance.
    if (std::abs(ray.direction.y) < 1e-6f)
        return std::nullopt;
    const float distance = (BoardPlaneY - ray.origin.y) / ray.direction.y;
    // A negative distance means that the plane lies behind the ray's origin.
    if (distance < 0.0f)
        return std::nullopt;
    // A hit at world x -2 and z -3 is cell (3, 4) in the normal view and cell (2, 3) in the
    // upside-down one.
    const glm::vec3 point = ray.GetPoint(distance);
    // The inverse of the cell centres the models stand on: cell (x, y) is at
    // world (x - 5, y - 7), or at (-x, -y) in the upside-down view.
    const float x = upsideDown ? -point.x : point.x + MapVector::MAP_WIDTH - 1;
    const float y = upsideDown ? -point.z : point.z + MapVector::MAP_HEIGHT - 1;
    return MapVector{ClampedRound(x, MapVector::MAP_WIDTH - 1), ClampedRound(y, MapVector::MAP_HEIGHT - 1)};
}

// The sprite name for a countdown number, so 3 gives "countDown3".
std::string PanelBattle::CountDownNumSprite(int num)
{
    return "countDown" + std::to_string(num);
}

// The table that ties part names to the members that receive them. Both tables are function-local
// statics, built on the first call and shared by all panels afterwards. A part marked optional may
// be absent, so code that uses it has to check its Ref first.
const engine::TemplateParts<PanelBattle>& PanelBattle::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // The two heroes' panels are alike: the figure is what the screen needs.
    static const auto heroPanel = engine::TemplateParts<aGroupHero>()
                                      .Component("hero2DHandler", &aGroupHero::hero2DHandler)
                                      .Component("lbHp", &aGroupHero::lbHp, optional)
                                      .Component("lbPhyAtk", &aGroupHero::lbPhyAtk, optional)
                                      .Component("lbMagAtk", &aGroupHero::lbMagAtk, optional)
                                      .Component("txBloodBar", &aGroupHero::txBloodBar, optional)
                                      .Component("lbKillCount", &aGroupHero::lbKillCount, optional)
                                      .Component("lbMana", &aGroupHero::lbMana, optional)
                                      .Component("lbShield", &aGroupHero::lbShield, optional)
                                      .Component("lbSpeed", &aGroupHero::lbSpeed, optional)
                                      .Components("spBuff", &aGroupHero::spBuff, optional)
                                      .Objects("fxBuff", &aGroupHero::fxBuff, optional)
                                      .Components("lbBuffCount", &aGroupHero::lbBuffCount, optional)
                                      .Object("deadFx", &aGroupHero::deadFx, optional)
                                      .Object("deadScar", &aGroupHero::deadScar, optional);
    // Built after heroPanel, which it uses for both the player's and the enemy's group. The hero
    // skill row is fixed at exactly three buttons.
    static const auto parts = engine::TemplateParts<PanelBattle>()
                                  .Object("uiPanel", &PanelBattle::uiPanel, optional)
                                  .Object("transAnchorTop", &PanelBattle::transAnchorTop)
                                  .Object("transAnchorBtm", &PanelBattle::transAnchorBtm)
                                  .Component("lbMenu", &PanelBattle::lbMenu)
                                  .Object("btnView", &PanelBattle::btnView)
                                  .Object("btnMenu", &PanelBattle::btnMenu)
                                  .Object("tfMenuPage", &PanelBattle::tfMenuPage, optional)
                                  .Object("btnMenuClose", &PanelBattle::btnMenuClose, optional)
                                  .Objects("btnMenuOption", &PanelBattle::btnMenuOption, optional)
                                  .Component("gridbtnMenuOption", &PanelBattle::gridbtnMenuOption, optional)
                                  .Objects("colliderTower", &PanelBattle::colliderTower, optional)
                                  .Object("noWalkableArea", &PanelBattle::noWalkableArea, optional)
                                  .Object("turnEffect", &PanelBattle::turnEffect, optional)
                                  .Object("turnText_CHT", &PanelBattle::turnText_CHT, optional)
                                  .Object("turnText_EN", &PanelBattle::turnText_EN, optional)
                                  .Object("suddenDeath", &PanelBattle::suddenDeath, optional)
                                  .Object("suddenDeathModeFx", &PanelBattle::suddenDeathModeFx, optional)
                                  .Object("CountDown", &PanelBattle::CountDown)
                                  .Component("spCountDnNum", &PanelBattle::spCountDnNum)
                                  .Object("timeUpExplosion", &PanelBattle::timeUpExplosion, optional)
                                  .Component("progressL", &PanelBattle::progressL)
                                  .Component("progressR", &PanelBattle::progressR)
                                  .Component("progressAudio", &PanelBattle::progressAudio, optional)
                                  .Component("progressExplosionAudio", &PanelBattle::progressExplosionAudio, optional)
                                  .Component("lbRound", &PanelBattle::lbRound)
                                  .Component("lbRoundTime", &PanelBattle::lbRoundTime)
                                  .Components("btnHeroSkill", &PanelBattle::btnHeroSkill, engine::PartCount::Exactly(3))
                                  .Object("skillSelect", &PanelBattle::skillSelect, optional)
                                  .Object("summonSkillSelect", &PanelBattle::summonSkillSelect, optional)
                                  .Components("btnSummonSkill", &PanelBattle::btnSummonSkill, optional)
                                  .Components("lbBtnsummonSkillCD", &PanelBattle::lbBtnsummonSkillCD, optional)
                                  .Object("MapAll", &PanelBattle::MapAll)
                                  .Object("UIBtnTurn", &PanelBattle::UIBtnTurn)
                                  .Component("seCameraAnime", &PanelBattle::seCameraAnime, optional)
                                  .Component("seTurnStart", &PanelBattle::seTurnStart, optional)
                                  .Component("seTurnEnd", &PanelBattle::seTurnEnd, optional)
                                  .Component("seFinish", &PanelBattle::seFinish, optional)
                                  .Object("EndTurnBlock", &PanelBattle::EndTurnBlock, optional)
                                  .Component("EndTurnText", &PanelBattle::EndTurnText)
                                  .Object("EndTurn_fx", &PanelBattle::EndTurn_fx, optional)
                                  .Component("EndTurn_fx1", &PanelBattle::EndTurn_fx1, optional)
                                  .Object("EndTurn_ableFx", &PanelBattle::EndTurn_ableFx, optional)
                                  .Object("EndTurn_fx_oppo", &PanelBattle::EndTurn_fx_oppo, optional)
                                  .Object("endTurnTitleFx", &PanelBattle::endTurnTitleFx, optional)
                                  .Object("heroPrepareBlack", &PanelBattle::heroPrepareBlack, optional)
                                  .Object("btnBuyWeapon", &PanelBattle::btnBuyWeapon, optional)
                                  .Component("weaponCardSmall", &PanelBattle::weaponCardSmall, optional)
                                  .Component("lbMoney", &PanelBattle::lbMoney, optional)
                                  .Object("quickBuyTipFx", &PanelBattle::quickBuyTipFx, optional)
                                  .Object("dynamicPanel", &PanelBattle::dynamicPanel, optional)
                                  .Component("seQuickBuy", &PanelBattle::seQuickBuy, optional)
                                  .Component("seQuickBuy2", &PanelBattle::seQuickBuy2, optional)
                                  .Component("fxFlyCoinReached", &PanelBattle::fxFlyCoinReached, optional)
                                  .Value("quickBuyFlyFx", &PanelBattle::quickBuyFlyFx)
                                  .Value("fxFlyCoin", &PanelBattle::fxFlyCoin)
                                  .Value("historySmallTemplate", &PanelBattle::historySmallTemplate)
                                  .Object("historySmallParent", &PanelBattle::historySmallParent, optional)
                                  .Component("historyBig", &PanelBattle::historyBig, optional)
                                  .Group("playerHeroInfo", &PanelBattle::playerHeroInfo, heroPanel)
                                  .Group("enemyHeroInfo", &PanelBattle::enemyHeroInfo, heroPanel)
                                  .Value("playerManaIconDefault", &PanelBattle::playerManaIconDefault)
                                  .Value("playerManaIconWillCost", &PanelBattle::playerManaIconWillCost)
                                  .Components("playerManaIcon", &PanelBattle::playerManaIcon)
                                  .Objects("playerManaWillCostFx", &PanelBattle::playerManaWillCostFx, optional)
                                  .Objects("playerManaAddFx", &PanelBattle::playerManaAddFx, optional)
                                  .Objects("playerManaCostFx", &PanelBattle::playerManaCostFx, optional)
                                  .Object("fxAtkFire", &PanelBattle::fxAtkFire, optional)
                                  .Object("psAtkStartFire", &PanelBattle::psAtkStartFire, optional)
                                  .Object("psAtkDoneFire", &PanelBattle::psAtkDoneFire, optional)
                                  .Object("TweenBuyWeapon", &PanelBattle::TweenBuyWeapon, optional)
                                  .Object("remindBuyWeapon", &PanelBattle::remindBuyWeapon, optional)
                                  .Component("lbSkillTip", &PanelBattle::lbSkillTip)
                                  .Component("lbBigTip", &PanelBattle::lbBigTip)
                                  .Object("resetLevelFx", &PanelBattle::resetLevelFx, optional)
                                  .Component("btnOpenChatMsg", &PanelBattle::btnOpenChatMsg, optional)
                                  .Object("tweenChat", &PanelBattle::tweenChat, optional)
                                  .Object("ChatMsgRoot", &PanelBattle::ChatMsgRoot, optional)
                                  .Components("lbChatMsg", &PanelBattle::lbChatMsg, optional)
                                  .Object("PingMsgRoot", &PanelBattle::PingMsgRoot, optional)
                                  .Components("lbPingMsg", &PanelBattle::lbPingMsg, optional)
                                  .Object("btnSwithChatMsg", &PanelBattle::btnSwithChatMsg, optional)
                                  .Object("btnSwithChatMsgLeft", &PanelBattle::btnSwithChatMsgLeft, optional)
                                  .Object("btnCloseChatMsg", &PanelBattle::btnCloseChatMsg, optional)
                                  .Object("btnPingMap", &PanelBattle::btnPingMap, optional)
                                  .Object("lbPingHint", &PanelBattle::lbPingHint, optional)
                                  .Object("fxOpenChatMsg", &PanelBattle::fxOpenChatMsg, optional)
                                  .Object("fxCloseChatMsg", &PanelBattle::fxCloseChatMsg, optional)
                                  .Components("spPings", &PanelBattle::spPings, optional)
                                  .Object("spPing", &PanelBattle::spPing, optional)
                                  .Object("spPingX", &PanelBattle::spPingX, optional)
                                  .Groups("uiChatWithHero", &PanelBattle::uiChatWithHero,
                                          engine::TemplateParts<UIChatWithHero>()
                                              .Component("MsgBubble", &UIChatWithHero::MsgBubble, optional)
                                              .Component("lbMsgBubbleText", &UIChatWithHero::lbMsgBubbleText, optional)
                                              .Component("spMsgBubble", &UIChatWithHero::spMsgBubble, optional)
                                              .Component("spEmote", &UIChatWithHero::spEmote, optional),
                                          optional);
    return parts;
}

// Checks this panel against the table in Parts, so a part added there is covered here without
// further work.
std::vector<std::string> PanelBattle::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelBattle::PlayResetLevelFx()
{
    engine::GameObject* fx = resetLevelFx.Get();
    if (!fx)
        return;
    // An effect still switched on from an earlier play goes off first, so that switching it on
    // starts it anew.
    if (fx->ActiveSelf())
        fx->SetActive(false);
    fx->SetActive(true);
}

// Places the anchors again from the root's present size and asks for a redraw once the camera is
// set.
void PanelBattle::OnBattleSetCamera()
{
    if (QXUIPlaysound* sound = seCameraAnime.Get())
        sound->Play();
    SetupAnchors();
    MarkUIDirty();
}

// Closes what may still lie over the board when the battle ends: the info and store panels, the
// menu page and the skill card.
void PanelBattle::OnBattleEnd()
{
    PanelManager* panels = PanelManager::Instance();
    panels->SetPanelActive("Panel_battle_info", false);
    Show(tfMenuPage, false);
    panels->SetPanelActive("Panel_battle_store", false);
    // The skill card is switched off just when it exists and is active; the other two panels are
    // switched off without asking.
    if (PanelBase* info = panels->GetPanel("Panel_SkillInfo"); info && info->IsActive())
        panels->SetPanelActive("Panel_SkillInfo", false);
}

// Life cycle.

PanelBattle::PanelBattle() : services_(std::make_unique<HudScreenServices>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete HudScreenServices, which this
// file includes. Its destructor also withdraws the registration, so the services cannot stay
// registered after the panel is gone.
PanelBattle::~PanelBattle() = default;

// The order counts: InitEventListener blanks the end-turn label, so the label's first text has to
// be set after it.
void PanelBattle::OnPanelAwake()
{
    // The units reach the screens through these from the start: they set
    // up their bars while the battle loads.
    services_->Install();
    // Gives the chat cooldown a starting time, the moment the panel wakes.
    _chatCoolDown = TickCount();
    InitEventListener();
    SetUIStringType(PanelUiDefine::PANEL_BATTLE);
    // The turn banner's English form; the Chinese one is for those editions.
    Show(turnText_CHT, false);
    Show(turnText_EN, true);
    if (engine::UILabel* label = EndTurnText.Get()) {
        const MatchServices* match = MatchServices::Instance();
        // The index stays -1 without a match, and the bounds check on the next lines then keeps
        // the player list from being read.
        const int self = match ? match->SelfIndex() : -1;
        const std::vector<MatchPlayerView> players = match ? match->PlayerList() : std::vector<MatchPlayerView>{};
        // The label starts with the end-turn text for a player of team 1 and with the enemy-turn
        // text for anyone else, a missing match included.
        const bool first = self >= 0 && self < static_cast<int>(players.size()) && players[self].TeamID == 1;
        label->SetText(GetUIString(first ? EndTurnString : EnemyTurnString));
    }
}

// Nothing is preloaded when the result panel does not exist.
void PanelBattle::OnPanelStart()
{
    // The result pages are drawn once ahead, so that the end finds them ready.
    if (PanelBattleSub* result = PanelManager::Instance()->GetPanel<PanelBattleSub>(PanelBattleSub::PanelName))
        GetWorker() / result->Preload();
}

// Runs on each showing, so it repeats what a hidden panel loses: disable clears the worker, and
// both update tasks have to be added again. The widgets are reset before the tasks are handed
// over.
void PanelBattle::OnPanelEnable()
{
    // The units reach the screens through these while the HUD is shown.
    services_->Install();
    SetupAnchors();
    InitUI();
    GetWorker() + RoutinePtr(coPanelUpdate());
    GetWorker() + RoutinePtr(coPanelUpdateFast());
    if (PanelBattleSub* result = PanelManager::Instance()->GetPanel<PanelBattleSub>(PanelBattleSub::PanelName))
        result->SetBattleStartExp();
}

// Clearing the worker is what ends the two update tasks, which have no exit of their own. The
// screen services stay installed until the panel is destroyed.
void PanelBattle::OnPanelDisable()
{
    GetWorker().Clear();
}

// Uninstall clears the registration just when it is still this object's, so another HUD that has
// registered since is left alone.
void PanelBattle::OnPanelDestroy()
{
    services_->Uninstall();
}

// Redraws all parts in one go. Handlers request it through MarkUIDirty instead of calling the
// single updates.
void PanelBattle::OnPanelDirty()
{
    UpdateBattleInfo();
    UpdateEnemyHero();
    UpdateMyHero();
    UpdateHistory();
    UpdateChatList();
    UpdateMenuOption();
}

// Connects the template's widgets to the handlers, skipping absent ones. Rows of similar buttons
// share one handler and differ by the index kept in the listener's parameter. The lambdas capture
// this panel, so the listeners must not fire after it is gone.
void PanelBattle::InitEventListener()
{
    for (std::size_t i = 0; i < btnHeroSkill.size(); ++i) {
        SkillListHandler* button = btnHeroSkill[i].Get();
        if (!button)
            continue;
        QxEventListener* events = UIEvent(*button);
        // The cast to int matters: ParameterOf asks for exactly an int, and a stored std::size_t
        // would read as -1.
        events->parameter = static_cast<int>(i);
        events->onClick = [this](engine::GameObject& widget) { OnUseHeroSkill(widget); };
        events->onLongPress = [this](engine::GameObject& widget) { OnLongPressSkill(widget); };
        events->onPress = [this](engine::GameObject& widget, bool pressed) { OnPressSkill(widget, pressed); };
    }
    // Indices start at 0 again in this row; the separate click handler is what tells a summon
    // skill from a hero skill.
    for (std::size_t i = 0; i < btnSummonSkill.size(); ++i) {
        SkillListHandler* button = btnSummonSkill[i].Get();
        if (!button)
            continue;
        QxEventListener* events = UIEvent(*button);
        events->parameter = static_cast<int>(i);
        events->onClick = [this](engine::GameObject& widget) { OnUseSummonSkill(widget); };
        events->onLongPress = [this](engine::GameObject& widget) { OnLongPressSkill(widget); };
        events->onPress = [this](engine::GameObject& widget, bool pressed) { OnPressSkill(widget, pressed); };
    }
    BindHeroPanel(playerHeroInfo, true);
    BindHeroPanel(enemyHeroInfo, false);
    if (engine::GameObject* area = MapAll.Get())
        BindBoardArea(*area, false);
    // Tower colliders lie over the board as areas of their own, so they get the same touch
    // handlers as the map, plus the hover one.
    for (engine::Ref<engine::GameObject>& tower : colliderTower) {
        if (engine::GameObject* area = tower.Get())
            BindBoardArea(*area, true);
    }
    if (engine::GameObject* button = UIBtnTurn.Get()) {
        QxEventListener* events = UIEvent(*button);
        events->onPress = [this](engine::GameObject& widget, bool pressed) { OnPressFinishTurn(widget, pressed); };
        events->onClick = [this](engine::GameObject& widget) { OnClickFinishTurn(widget); };
    }
    if (engine::GameObject* button = btnMenu.Get())
        UIEvent(*button)->onClick = [this](engine::GameObject& clicked) { onMenu(clicked); };
    if (engine::GameObject* button = btnMenuClose.Get())
        UIEvent(*button)->onClick = [this](engine::GameObject& clicked) { onMenuClose(clicked); };
    if (engine::GameObject* button = btnBuyWeapon.Get())
        UIEvent(*button)->onClick = [this](engine::GameObject& clicked) { OnClickBuyWeapon(clicked); };
    if (WeaponSmallHandler* card = weaponCardSmall.Get()) {
        QxEventListener* events = UIEvent(card->GetGameObject());
        events->onClick = [this](engine::GameObject& clicked) { OnClickQuickBuy(clicked); };
        events->onLongPress = [this](engine::GameObject& pressed) { OnLongPressQuickBuy(pressed); };
    }
    // runClick takes a handler that returns a routine, for clicks whose work runs as a task;
    // onClick is for handlers that finish at once.
    if (engine::GameObject* button = btnView.Get())
        UIEvent(*button)->runClick = [this](engine::GameObject& clicked) { return RoutinePtr(coViewBack(clicked)); };
    for (std::size_t i = 0; i < btnMenuOption.size(); ++i) {
        if (engine::GameObject* option = btnMenuOption[i].Get()) {
            QxEventListener* events = UIEvent(*option);
            events->parameter = static_cast<int>(i);
            events->runClick = [this](engine::GameObject& clicked) { return RoutinePtr(onMenuOption(clicked)); };
        }
    }
    // Takes a null widget and does nothing then, so the optional chat buttons below need no check
    // of their own.
    auto bind = [this](engine::GameObject* widget, void (PanelBattle::*handler)(engine::GameObject&)) {
        if (widget)
            UIEvent(*widget)->onClick = [this, handler](engine::GameObject& clicked) { (this->*handler)(clicked); };
    };
    // This part is a component and not an object, so its game object is fetched just when the part
    // is there.
    bind(btnOpenChatMsg ? &btnOpenChatMsg->GetGameObject() : nullptr, &PanelBattle::OnOpenChatList);
    bind(btnSwithChatMsg.Get(), &PanelBattle::OnSwitchChatList);
    bind(btnSwithChatMsgLeft.Get(), &PanelBattle::OnSwitchChatList);
    bind(btnPingMap.Get(), &PanelBattle::OnPingMap);
    bind(btnCloseChatMsg.Get(), &PanelBattle::OnCloseChatList);
    for (std::size_t i = 0; i < lbChatMsg.size(); ++i) {
        if (QXLabel* line = lbChatMsg[i].Get()) {
            bind(&line->GetGameObject(), &PanelBattle::OnClickChatMsg);
            UIEvent(*line)->parameter = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < lbPingMsg.size(); ++i) {
        if (QXLabel* line = lbPingMsg[i].Get()) {
            bind(&line->GetGameObject(), &PanelBattle::OnClickPingMsg);
            UIEvent(*line)->parameter = static_cast<int>(i);
        }
    }
    // Blanks the template's sample texts. OnPanelAwake fills the end-turn label right after this
    // method returns.
    if (engine::UILabel* label = EndTurnText.Get())
        label->SetText({});
    if (engine::UILabel* label = lbRoundTime.Get())
        label->SetText({});
}

// The handlers ignore the widget they get, apart from the hover one: the cell comes from the touch
// position, so the map and the towers can share them.
void PanelBattle::BindBoardArea(engine::GameObject& area, bool tower)
{
    QxEventListener* events = UIEvent(area);
    events->onClick = [this](engine::GameObject& widget) { touchMap(widget); };
    events->onDragStart = [this](engine::GameObject& widget) { dragStartMap(widget); };
    events->onDrag = [this](engine::GameObject& widget, glm::vec2) { dragMap(widget); };
    events->onDragEnd = [this](engine::GameObject& widget) { dragEndMap(widget); };
    events->onLongPress = [this](engine::GameObject& widget) { OnLongPressMap(widget); };
    if (tower)
        events->onHover = [this](engine::GameObject& widget, bool over) { onHoverMap(widget, over); };
}

// Puts the top and bottom anchors slightly outside the screen's edges: a root 1280 units high
// gives 642 and -644. Without a root or a positive height the positions stored earlier are used
// again.
void PanelBattle::SetupAnchors()
{
    if (const engine::UIRoot* root = engine::UIRoot::Find(GetTransform())) {
        const float height = root->ActiveSize().y;
        if (height > 0.0f) {
            localTopAnchor = {0.0f, height / 2.0f + 2.0f, 0.0f};
            localBottomAnchor = {0.0f, -height / 2.0f - 4.0f, 0.0f};
        }
    }
    if (engine::GameObject* top = transAnchorTop.Get())
        top->GetTransform().SetLocalPosition(localTopAnchor);
    if (engine::GameObject* bottom = transAnchorBtm.Get())
        bottom->GetTransform().SetLocalPosition(localBottomAnchor);
}

// Brings the widgets to their empty state each time the panel is enabled, so that nothing of an
// earlier battle shows before the first redraw.
void PanelBattle::InitUI()
{
    playerHeroInfo.Clear();
    enemyHeroInfo.Clear();
    if (engine::UILabel* label = lbMoney.Get())
        label->SetText("0");
    for (std::size_t i = 0; i < btnSummonSkill.size(); ++i) {
        if (SkillListHandler* button = btnSummonSkill[i].Get())
            button->SetInfo(0, false);
        // The cooldown labels are a list of their own and may be shorter than the buttons, hence
        // the second bounds check.
        if (i < lbBtnsummonSkillCD.size())
            if (engine::UILabel* label = lbBtnsummonSkillCD[i].Get())
                label->GetGameObject().SetActive(false);
    }
    for (engine::Ref<SkillListHandler>& button : btnHeroSkill) {
        if (SkillListHandler* found = button.Get()) {
            found->SetInfo(0, false);
            found->SetCost(0);
        }
    }
    PanelManager::Instance()->SetPanelActive("Panel_battle_store", false);
    const SceneBattle* scene = SceneBattle::Instance();
    // A watcher gets the view-back button in place of the menu and no end-turn button. Without a
    // scene the panel is set up as for a player.
    const bool watcher = scene && scene->isNotMainPlayer();
    Show(spPing, false);
    Show(spPingX, false);
    Show(btnView, watcher);
    Show(btnMenu, !watcher);
    if (QXLabel* label = lbMenu.Get()) label->SetUIStringID(watcher ? BackString : MenuString);
    Show(UIBtnTurn, !watcher);
    _initMsg = false;
}

// Options 8 and 9 are for players with a partner, another player of the same team, and the grid's
// row height follows whether they show.
void PanelBattle::UpdateMenuOption()
{
    const MatchServices* match = MatchServices::Instance();
    bool partners = false;
    if (match) {
        const std::vector<MatchPlayerView> players = match->PlayerList();
        const int self = match->SelfIndex();
        // The index is checked because it is used on the list; with an index outside it there are
        // no partners.
        if (self >= 0 && self < static_cast<int>(players.size())) {
            for (std::size_t i = 0; i < players.size(); ++i)
                partners = partners || (static_cast<int>(i) != self && players[i].TeamID == players[self].TeamID);
        }
    }
    // The bound on the list's size allows for templates with fewer options.
    for (std::size_t i = 8; i < btnMenuOption.size() && i < 10; ++i)
        Show(btnMenuOption[i], partners);
    if (engine::UIGrid* grid = gridbtnMenuOption.Get()) {
        // Rows of the menu's 70-unit options: the two voice options make the
        // rows closer. (Rows of 230 and 190 put the last options below the
        // menu's Close button and over the skill row.)
        grid->cellHeight = partners ? MenuRowsWithPartners : MenuRows;
        // Comes after the cell height and the options' visibility are set, since it lays the grid
        // out from them.
        grid->Reposition();
    }
}

// Board input.

int PanelBattle::CurrentTouchCount() const
{
    // A touchCount function, when set, replaces the UI camera as the source. Without either the
    // count is 0, which the handlers below let pass.
    if (touchCount)
        return touchCount();
    const engine::UICamera* camera = engine::UICamera::Current();
    return camera ? camera->TouchCount() : 0;
}

// The cell under the current touch, from touchCell when it is set and otherwise through the
// scene's front camera. No scene, camera or touch means no cell, and BoardCode then sends nothing.
std::optional<MapVector> PanelBattle::CurrentCell() const
{
    if (touchCell)
        return touchCell();
    const SceneBattle* scene = SceneBattle::Instance();
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    const engine::Camera* camera = scene ? scene->FrontCamera() : nullptr;
    if (!touch || !camera)
        return std::nullopt;
    return CellAtScreenPoint(*camera, touch->position, BattleGlobal::Instance().IsUpsideDown());
}

// The single way out for the map handlers. A missing code means that the gesture filter raised
// nothing, a missing cell that there is no place to send it to.
void PanelBattle::BoardCode(std::optional<int> code, std::optional<MapVector> cell)
{
    if (!code || !cell)
        return;
    // A set onBoardCode takes the code in place of the scene; the two never both get it.
    if (onBoardCode) {
        onBoardCode(*cell, *code);
        return;
    }
    if (SceneBattle* scene = SceneBattle::Instance())
        scene->onMap(*cell, *code);
}

// A gesture with more than one finger is dropped before it reaches the filter, so it cannot change
// the filter's state; the other map handlers do the same.
void PanelBattle::touchMap(engine::GameObject&)
{
    const int touches = CurrentTouchCount();
    if (touches > 1)
        return;
    BoardCode(boardInput_.OnTouch(touches), CurrentCell());
}

void PanelBattle::dragStartMap(engine::GameObject&)
{
    // Starting and moving a drag hand the cell to the filter, so a missing cell has to stop here,
    // earlier than in touchMap.
    const int touches = CurrentTouchCount();
    const std::optional<MapVector> cell = CurrentCell();
    if (touches > 1 || !cell)
        return;
    BoardCode(boardInput_.OnDragStart(touches, *cell), cell);
}

void PanelBattle::dragMap(engine::GameObject&)
{
    const int touches = CurrentTouchCount();
    const std::optional<MapVector> cell = CurrentCell();
    if (touches > 1 || !cell)
        return;
    BoardCode(boardInput_.OnDrag(touches, *cell), cell);
}

// The filter hears of the end even when no cell is found; BoardCode is what drops the code then. A
// drag can thus finish without a touch position.
void PanelBattle::dragEndMap(engine::GameObject&)
{
    const int touches = CurrentTouchCount();
    if (touches > 1)
        return;
    BoardCode(boardInput_.OnDragEnd(touches), CurrentCell());
}

void PanelBattle::OnLongPressMap(engine::GameObject&)
{
    const int touches = CurrentTouchCount();
    if (touches > 1)
        return;
    BoardCode(boardInput_.OnLongPress(touches), CurrentCell());
}

// Decides on entering whether the area's tooltip may show: just when a tower stands on the cell
// under the pointer. Leaving changes nothing.
void PanelBattle::onHoverMap(engine::GameObject& widget, bool over)
{
    if (!over)
        return;
    QXShowTooltip* tooltip = widget.GetComponent<QXShowTooltip>();
    const SceneBattle* scene = SceneBattle::Instance();
    const std::optional<MapVector> cell = CurrentCell();
    if (tooltip && scene && cell)
        tooltip->isShow = scene->isTowerHere(*cell);
}

// Buttons.

void PanelBattle::OnUseHeroSkill(engine::GameObject& button)
{
    UseSkill(button, false);
}

void PanelBattle::OnUseSummonSkill(engine::GameObject& button)
{
    UseSkill(button, true);
}

// Aims the clicked skill, or cancels it when it is aimed already. Clicks count in the hero phase
// alone, with the scene ready for control and the player's last action done.
void PanelBattle::UseSkill(engine::GameObject& button, bool summon)
{
    BattleGlobal& global = BattleGlobal::Instance();
    // Refreshes the own player's action state first, ahead of the IsActionDone check below.
    if (BattlePlayer* me = global.MyPlayer())
        me->UpdateActionState();
    SceneBattle* scene = SceneBattle::Instance();
    _curPlayer = scene ? scene->CurrentPlayer() : nullptr;
    if (!_curPlayer || !scene || scene->CurState() != PhaseState::Hero || !scene->isReadyForControl() ||
        !_curPlayer->IsActionDone())
        return;
    // A button without an index gives -1, and the null check on the slot covers indices that have
    // no skill.
    const int index = ParameterOf(button);
    SkillSlotBase* slot = summon ? _curPlayer->GetSummonerSkill(index) : _curPlayer->GetHeroSkill(index);
    if (!slot)
        return;
    const MatchServices* match = MatchServices::Instance();
    const bool tutorial = match && match->isTutorial();
    // The lesson hears of the click before it is known whether the skill can be used.
    if (tutorial)
        PanelBattleTutorial::OnSkillButton(button.Name());
    // The hero and the summon skills share one pre-selection: the other
    // row's frame goes.
    engine::Ref<engine::GameObject>& frame = summon ? summonSkillSelect : skillSelect;
    _curPlayer->ShowOtherAttackRange(false);
    Show(summon ? skillSelect : summonSkillSelect, false);
    // Compares the slot's index within the character, not the button's, because both rows number
    // their buttons from 0.
    if (slot->indexInChar != _curPlayer->activeSkillIndex) {
        if (!slot->CanUseSkill())
            return;
        // Local scale and position are copied, so the frame lines up with the button as long as
        // both sit under parents with the same transform.
        if (engine::GameObject* shown = frame.Get()) {
            shown->SetActive(true);
            shown->GetTransform().SetLocalScale(button.GetTransform().LocalScale());
            shown->GetTransform().SetLocalPosition(button.GetTransform().LocalPosition());
        }
        _curPlayer->PreUseSkillByIndex(slot->indexInChar);
    } else if (!tutorial) {
        // A second click cancels; a lesson keeps the skill aimed.
        _curPlayer->CancelUseSkill(true);
        // The cancel takes away the frame that was shown when the skill was aimed.
        Show(frame, false);
    }
    MarkUIDirty();
}

// Opens the skill card for the held button, using the player stored in _curPlayer. A button whose
// skill has no design row opens nothing.
void PanelBattle::OnLongPressSkill(engine::GameObject& button)
{
    if (!_curPlayer)
        return;
    const SkillListHandler* handler = button.GetComponent<SkillListHandler>();
    if (!handler || !GameData::Instance().GetSkillData(handler->GetSkillID()))
        return;
    if (!PanelManager::Instance()->GetPanel(ShowSkillParam::PanelName))
        return;
    // Shown while the finger stays down: the press's end closes it.
    ShowSkillParam param = PanelBattleInfo::UnitSkillParam(*_curPlayer, handler->GetSkillID());
    param.showType = SkillShowMode::Skill;
    param.closeType = true;
    PanelManager::Instance()->SetPanelActive(ShowSkillParam::PanelName, true, param);
    // Tells OnPressSkill that its next release belongs to a long press and has to close the card.
    _showSkill = true;
    MarkUIDirty();
}

// Gets both the press and the release. The press itself, and a release without a card opened by a
// long press, are ignored, so ordinary clicks pass without effect here.
void PanelBattle::OnPressSkill(engine::GameObject&, bool isPress)
{
    if (isPress || !_showSkill)
        return;
    _showSkill = false;
    if (auto* info = PanelManager::Instance()->GetPanel<PanelSkillInfo>(ShowSkillParam::PanelName))
        info->CloseWithAnimation();
}

// Updates the own player's action state on press and on release alike.
void PanelBattle::OnPressFinishTurn(engine::GameObject&, bool)
{
    if (BattlePlayer* me = BattleGlobal::Instance().MyPlayer())
        me->UpdateActionState();
}

// Ends the own turn after a chain of checks. The lesson's step is handled before the control
// checks, so it advances even when no end of turn is sent.
void PanelBattle::OnClickFinishTurn(engine::GameObject&)
{
    SceneBattle* scene = SceneBattle::Instance();
    if (!scene)
        return;
    BattleGlobal& global = BattleGlobal::Instance();
    const MatchServices* match = MatchServices::Instance();
    const bool tutorial = match && match->isTutorial();
    const BattlePlayer* me = global.MyPlayer();
    // Watchers are refused, except in the tutorial, and so is a player who has lost.
    if ((scene->isNotMainPlayer() && !tutorial) || (me && me->isLose()))
        return;
    if (tutorial) {
        if (PanelBattleTutorial::isEndturnClear) {
            // The flag is reset before the step is cleared, so one click clears one step.
            PanelBattleTutorial::isEndturnClear = false;
            PanelBattleTutorial::stepClear();
        } else {
            PanelBattleTutorial::isTutorialEndTurn();
        }
    }
    if (!global.IsMyControl())
        return;
    // The end of this turn is already on its way, so a second click is logged and not sent again.
    if (global.IsMyPlayerSync()) {
        Log::Warn("over SendPlayerSyncTurn");
        return;
    }
    scene->SendPlayerSyncTurn(false);
}

// Reacts to a first parameter of 1 by sending a long press to an own hero other than the one in
// control.
void PanelBattle::onPanelTutorial(const std::vector<int>& parm)
{
    if (parm.empty() || parm[0] != 1)
        return;
    SceneBattle* scene = SceneBattle::Instance();
    if (!scene)
        return;
    const int team = BattleGlobal::Instance().MyPlayerTeamID();
    const CharObject* controlled = scene->CurrentPlayer();
    std::vector<CharObject*> heroes;
    for (CharObject* unit : scene->chessFactory().CharList()) {
        if (unit->ownTeamID() == team && unit->isHero())
            heroes.push_back(unit);
    }
    // With fewer than two heroes there is nobody to switch to.
    if (heroes.size() < 2)
        return;
    // Heroes are told apart by their cells: with the controlled one on (2, 3) and another on (4,
    // 3), the press goes to (4, 3). Without a current player the first hero in the list is taken.
    for (CharObject* hero : heroes) {
        if (!controlled || hero->chessPosition != controlled->chessPosition) {
            // Goes straight to the scene, past both the gesture filter and onBoardCode, as no
            // finger is involved.
            scene->onMap(hero->chessPosition, BoardInputFilter::LongPress);
            return;
        }
    }
}

// Periodic tasks.

Task PanelBattle::coPanelUpdate()
{
    // Loops until OnPanelDisable clears the worker. The ping is updated in all phases, the turn
    // displays just after the camera phase.
    for (;;) {
        UpdatePing();
        // Fetched again on each pass, because the scene may be gone or replaced after the wait.
        const SceneBattle* scene = SceneBattle::Instance();
        if (scene && scene->CurState() > PhaseState::SetCamera) {
            UpdateTurnTimeObject();
            UpdateTurnEffect();
            UpdateSkillTip();
        }
        // Half a second is enough for these displays; what has to follow the clock closely is in
        // coPanelUpdateFast.
        co_yield QxWaitForSeconds(0.5f);
    }
}

Task PanelBattle::coPanelUpdateFast()
{
    // The counterpart for what changes from frame to frame: the turn time, the countdown, the
    // sudden death and the chat. It does nothing up to and including the camera phase.
    for (;;) {
        const SceneBattle* scene = SceneBattle::Instance();
        if (scene && scene->CurState() > PhaseState::SetCamera) {
            UpdateTurnTime();
            UpdateCountDown();
            UpdateSuddenDeath();
            UpdateChat();
            // Looked at every frame: a replay's hero phase may be over
            // within the slow update's half second.
            if (!firstOwnTurnReported_ && BattleGlobal::Instance().IsMyTurn() &&
                scene->CurState() == PhaseState::Hero && scene->CurrentPlayer() && scene->CurrentPlayer()->isHero())
                ReportFirstOwnTurn(*scene->CurrentPlayer());
        }
        // Gives up control until the next frame; without it the loop would never return to the
        // game.
        co_yield nullptr;
    }
}

} // namespace game
