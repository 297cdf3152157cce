/*
 * Keeps the lobby's mode in one static value and turns it into what the player sees and hears: a
 * mode page, a frame look and a music track. A switch runs through SetLobbyShowType, which hides
 * the old page, stores the new mode and then calls SetLobbyPanel and SetFrame. OnSceneEnabled
 * shows the stored mode again by the same two calls, after opening the frame and home panels. The
 * small tables at the top map a mode to its log name and frame look. The side menu functions touch
 * none of this state and work just on the entries and transforms handed to them.
 */
#include "ui/lobby/scene/SubSceneHome.h"

#include "core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/ObjectTweens.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/StageManager.h"
#include "scenes/ISideMenuEntry.h"
#include "scenes/LobbyBackground.h"
#include "scenes/SceneNameDefine.h"
#include "panels/PanelManager.h"
#include "panels/WidgetNeighbours.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using LobbyType = SubSceneHome::LobbyType;

PanelManager& Panels() { return *PanelManager::Instance(); }

// The array is indexed by the enum's value, so its order must follow LobbyType. A value outside
// it, a negative one included since the cast makes it huge, gives "unknown" instead of reading
// past the end.
const char* TypeName(LobbyType type) {
    static constexpr std::array<const char*, 12> Names{"None",    "Home",          "Match", "Match_Friend",
                                                       "Daily",   "Adventure",     "AdventureList",
                                                       "Legend_Friend", "Event",   "System", "PvpEvent",
                                                       "PvpEventList"};
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : "unknown";
}

const engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color Gray{0.5f, 0.5f, 0.5f, 1.0f};

// Places the entry at once. The row comes from the index alone, so index 2 sits at y = -160.
void MoveEntry(ISideMenuEntry& entry, int index, float x) {
    entry.EntryTransform().SetLocalPosition({x, -SubSceneHome::MenuStep * float(index), 0.0f});
}

// Slides the entry from wherever it stands now, so a caller that wants it to come in from the side
// has to place it there first.
void TweenEntry(ISideMenuEntry& entry, int index, float x, float delay) {
    auto tween = engine::ObjectTweens::LocalMove(entry.EntryTransform(),
                                                 {x, -SubSceneHome::MenuStep * float(index), 0.0f},
                                                 SubSceneHome::MenuMoveSeconds);
    if (delay > 0.0f) tween->SetDelay(delay);
}

// Reads the current scale to keep x and z, so any direct SetLocalScale has to come before this
// call.
void TweenBackScale(engine::Transform& back, float scaleY) {
    const glm::vec3 scale = back.LocalScale();
    engine::ObjectTweens::Scale(back, {scale.x, scaleY, scale.z}, SubSceneHome::MenuBackSeconds);
}

// The frame's look of one mode.
struct FrameLook {
    // LookOf fills these fields by position, so reordering them would silently swap the two
    // leading flags. Daily, for example, becomes free heroes on, top banner off, the hero button
    // at the bottom, background 2 and invites closed.
    bool freeHeroes;
    bool bannerTop;
    PanelFrame::eFrameBottom bottom;
    int background;
    bool rejectInvites;
};

// Home and System are the two modes that keep the top banner and leave invites alone. None and
// unknown values give no look, which SetFrame takes as "leave the frame as it is".
std::optional<FrameLook> LookOf(LobbyType type) {
    using Bottom = PanelFrame::eFrameBottom;
    switch (type) {
    case LobbyType::Home: return FrameLook{true, true, Bottom::Show, 0, false};
    case LobbyType::System: return FrameLook{false, true, Bottom::Show, 6, false};
    case LobbyType::Match:
    case LobbyType::Match_Friend: return FrameLook{true, false, Bottom::ShowHeroBtn, 1, true};
    case LobbyType::Daily: return FrameLook{true, false, Bottom::ShowHeroBtn, 2, true};
    case LobbyType::Adventure:
    case LobbyType::PvpEvent: return FrameLook{true, false, Bottom::ShowHeroBtn, 3, true};
    case LobbyType::AdventureList:
    case LobbyType::PvpEventList: return FrameLook{true, false, Bottom::Hide, 3, true};
    case LobbyType::Legend_Friend: return FrameLook{true, false, Bottom::Hide, 4, true};
    case LobbyType::Event: return FrameLook{true, false, Bottom::ShowHeroBtn, 5, true};
    default: return std::nullopt;
    }
}

// The pages the home sub scene hides when the lobby switches away.
constexpr std::array<const char*, 6> ModePages{"Panel_lobby_Match", "Panel_lobby_Adventure", "Panel_lobby_Daily",
                                               "Panel_lobby_Legend", "Panel_lobby_Event", "Panel_pvp_event"};

} // namespace

// While the stored mode is still None, the default argument resolves to None again, so this and
// the other predicates answer false.
bool SubSceneHome::isHome(LobbyType type) { return Current(type) == LobbyType::Home; }

bool SubSceneHome::isPvpMode(LobbyType type) {
    const LobbyType t = Current(type);
    return t == LobbyType::Match || t == LobbyType::Match_Friend;
}

// The predicates overlap: Match_Friend is also a PvP mode, and Legend_Friend is also a PvE mode.
bool SubSceneHome::isFriendMode(LobbyType type) {
    const LobbyType t = Current(type);
    return t == LobbyType::Match_Friend || t == LobbyType::Legend_Friend;
}

bool SubSceneHome::isAdventure(LobbyType type) {
    const LobbyType t = Current(type);
    return t == LobbyType::Adventure || t == LobbyType::AdventureList;
}

bool SubSceneHome::isLegend(LobbyType type) { return Current(type) == LobbyType::Legend_Friend; }

bool SubSceneHome::isPveMode(LobbyType type) {
    switch (Current(type)) {
    case LobbyType::Daily:
    case LobbyType::Adventure:
    case LobbyType::AdventureList:
    case LobbyType::Legend_Friend:
    case LobbyType::Event: return true;
    default: return false;
    }
}

bool SubSceneHome::isSystemMode(LobbyType type) { return Current(type) == LobbyType::System; }

// Event modes are kept apart from isPvpMode, which answers false for them. They are not PvE
// either, so they play the home music.
bool SubSceneHome::isPvpEventMode(LobbyType type) {
    const LobbyType t = Current(type);
    return t == LobbyType::PvpEvent || t == LobbyType::PvpEventList;
}

// Related modes share a page, such as Adventure and AdventureList. Home, System and None have
// none, so callers must check for null.
const char* SubSceneHome::ModePanel(LobbyType type) {
    switch (type) {
    case LobbyType::Match:
    case LobbyType::Match_Friend: return "Panel_lobby_Match";
    case LobbyType::Daily: return "Panel_lobby_Daily";
    case LobbyType::Adventure:
    case LobbyType::AdventureList: return "Panel_lobby_Adventure";
    case LobbyType::Legend_Friend: return "Panel_lobby_Legend";
    case LobbyType::Event: return "Panel_lobby_Event";
    case LobbyType::PvpEvent:
    case LobbyType::PvpEventList: return "Panel_pvp_event";
    default: return nullptr;
    }
}

void SubSceneHome::SetLobbyShowType(LobbyType type, std::any value) {
    if (type == lobbyShowType_) return;
    Log::Info("the lobby changes from mode {0} to mode {1}", TypeName(lobbyShowType_), TypeName(type));
    // Hiding comes before showing because both modes may share a page. From Match to Match_Friend,
    // the reverse order would leave "Panel_lobby_Match" hidden.
    SetLobbyPanel(lobbyShowType_, false);
    // Must be stored before the next call, which picks the music from the stored mode and not from
    // its argument.
    lobbyShowType_ = type;
    SetLobbyPanel(type, true, std::move(value));
    SetFrame(type);
    Panels().MarkPanelDirty(PanelLobby::PanelName);
}

void SubSceneHome::SetLobbyPanel(LobbyType type, bool active, std::any value) {
    if (const char* page = ModePanel(type)) Panels().SetPanelActive(page, active, std::move(value));
    // Hiding a page ends here, so the music plays on until a mode is shown.
    if (!active) return;
    if (isPveMode()) {
        PlayBgm(MusicPve);
    } else if (isSystemMode()) {
        PlayBgm(MusicSystem);
    } else {
        PlayBgm(MusicHome);
    }
}

// The look goes into static members of the panels first, and the frame is marked dirty last, so
// that a redraw finds the new values.
void SubSceneHome::SetFrame(LobbyType type) {
    const std::optional<FrameLook> look = LookOf(type);
    if (!look) return;
    PanelLobby::EnableFree(look->freeHeroes);
    PanelFrame::bannerTopActive(look->bannerTop);
    PanelFrame::bannerBottomMode(look->bottom);
    // The global scene's background follows the frame's id.
    PanelFrame::displaybackGround = look->background;
    LobbyBackground::displaybackGround = look->background;
    if (look->rejectInvites) PanelFrame::CloseInvite();
    Panels().MarkPanelDirty(PanelFrame::PanelName);
}

void SubSceneHome::MarkDirtyLobbyActivePanel() {
    for (const char* name : {"Panel_lobby_Adventure", "Panel_lobby_Daily", "Panel_lobby_Event", "Panel_lobby_Legend"}) {
        if (Panels().PanelIsActive(name)) Panels().MarkPanelDirty(name);
    }
}

// One scroller shared by all callers, built on the first call and kept until the process ends.
HeroScrollControler& SubSceneHome::LobbyHeroScroller() {
    static HeroScrollControler scroller;
    return scroller;
}

// Checks again after each yield, and finishes without yielding when no swipe is running.
Task SubSceneHome::coWaitHeroScrollerComplete() {
    while (LobbyHeroScroller().IsSwipeing()) co_yield nullptr;
}

// The lists are taken by value so that they live in the coroutine's own frame, whatever happens to
// the caller's vectors before it runs.
Task SubSceneHome::coRequestBattle(int stageID, int fightType, std::vector<int> heroList,
                                   std::vector<int> skinIndexList) {
    if (ManagerMatch::Instance()->isBattleState() || stageID < 1) co_return;
    co_yield StageManager::Instance().coRequestEnterStage(stageID, std::move(heroList), std::move(skinIndexList),
                                                          fightType, false);
}

void SubSceneHome::ClearLastStageID() { StageManager::Instance().lastCompleteStage = 0; }

// Entries up to blankCount all start after 0.3 s, and each later one 0.1 s after the one before.
// With blankCount 1, index 3 waits 2 * 0.1 + 0.3 = 0.5 s.
float SubSceneHome::StaggerDelay(int index, int blankCount) {
    return float(std::max(index - blankCount, 0)) * 0.1f + 0.3f;
}

// Applies a new choice without a tween. A null entry is skipped but keeps its row, and an index
// outside the list leaves all entries gray.
void SubSceneHome::UpdateBtnAinm(std::span<ISideMenuEntry* const> handler, int clickIndex) {
    for (int i = 0; i < int(handler.size()); ++i) {
        ISideMenuEntry* entry = handler[std::size_t(i)];
        if (!entry) continue;
        const bool chosen = i == clickIndex;
        entry->setTextColor(chosen ? White : Gray);
        entry->setBackSpriteColor(chosen);
        MoveEntry(*entry, i, chosen ? MenuChosenX : MenuOtherX);
    }
}

void SubSceneHome::ResetBtn(std::span<ISideMenuEntry* const> handler, std::span<engine::Transform* const> spriteback,
                            engine::Transform* selectIndicator) {
    for (engine::Transform* back : spriteback)
        if (back) back->SetLocalScale({1.0f, 0.0f, 1.0f});
    for (int i = 0; i < int(handler.size()); ++i)
        if (ISideMenuEntry* entry = handler[std::size_t(i)]) MoveEntry(*entry, i, MenuHiddenX);
    if (selectIndicator) selectIndicator->SetLocalPosition({MenuHiddenX, -MenuStep, 0.0f});
}

// Entries jump to the hidden x first and then slide in one after another. With blankCount 0, entry
// 4 starts after 0.7 s and arrives at 0.85 s.
void SubSceneHome::PlayResetBtnAnim(std::span<ISideMenuEntry* const> handler,
                                    std::span<engine::Transform* const> spriteback, int clickIndex, int blankCount,
                                    float spBackScale) {
    for (engine::Transform* back : spriteback) {
        if (!back) continue;
        back->SetLocalScale({1.0f, 0.0f, 1.0f});
        TweenBackScale(*back, spBackScale);
    }
    for (int i = 0; i < int(handler.size()); ++i)
        if (ISideMenuEntry* entry = handler[std::size_t(i)]) MoveEntry(*entry, i, MenuHiddenX);
    for (int i = 0; i < int(handler.size()); ++i) {
        ISideMenuEntry* entry = handler[std::size_t(i)];
        if (!entry) continue;
        const bool chosen = i == clickIndex;
        entry->setTextColor(chosen ? White : Gray);
        TweenEntry(*entry, i, chosen ? MenuChosenX : MenuOtherX, StaggerDelay(i, blankCount));
    }
}

// The entries leave together, without a stagger, within 0.15 s, while the backs take 0.5 s to
// shrink flat.
void SubSceneHome::PlayOutBtnAnim(std::span<ISideMenuEntry* const> handler, engine::Transform* selectIndicator,
                                  std::span<engine::Transform* const> spriteback, int clickIndex) {
    for (engine::Transform* back : spriteback)
        if (back) TweenBackScale(*back, 0.0f);
    for (int i = 0; i < int(handler.size()); ++i) {
        ISideMenuEntry* entry = handler[std::size_t(i)];
        if (!entry) continue;
        entry->setTextColor(i == clickIndex ? White : Gray);
        TweenEntry(*entry, i, MenuHiddenX, 0.0f);
    }
    if (selectIndicator)
        engine::ObjectTweens::LocalMove(*selectIndicator, {MenuHiddenX, -MenuStep * float(clickIndex), 0.0f},
                                        MenuMoveSeconds);
}

// With isRest the indicator starts hidden in the chosen row and waits as long as that row's entry
// does in PlayResetBtnAnim, so both arrive together if given the same clickIndex and blankCount.
// Without it, the indicator slides from its present place at once.
void SubSceneHome::SetIndicator(engine::Transform* selectIndicator, int clickIndex, bool isRest, int blankCount) {
    if (!selectIndicator) return;
    const float y = -MenuStep * float(clickIndex);
    if (isRest) selectIndicator->SetLocalPosition({MenuHiddenX, y, 0.0f});
    auto tween = engine::ObjectTweens::LocalMove(*selectIndicator, {MenuChosenX, y, 0.0f}, MenuMoveSeconds);
    if (isRest) tween->SetDelay(StaggerDelay(clickIndex, blankCount));
}

void SubSceneHome::OnSceneAwake() { SetSceneName(std::string(SceneNameDefine::SUB_SCENE_HOME)); }

// Sets the default mode directly, so no panel opens and no music starts here; OnSceneEnabled does
// that.
void SubSceneHome::OnSceneStart() {
    if (lobbyShowType_ == LobbyType::None) lobbyShowType_ = LobbyType::Home;
    PanelLobby::UpdateHeroList();
}

void SubSceneHome::OnSceneEnabled() {
    SetProgress(1.0f);
    const std::any& value = paramValue();
    // A frame that is already active is left alone and does not receive the scene's value.
    if (!Panels().PanelIsActive(PanelFrame::PanelName)) Panels().SetPanelActive(PanelFrame::PanelName, true, value);
    const LobbyType mode = lobbyShowType_;
    if (mode != LobbyType::AdventureList && mode != LobbyType::PvpEventList)
        Panels().SetPanelActive(PanelLobby::PanelName, true, value);
    // The match page is left to SetLobbyPanel below, which opens it without the scene's value.
    if (mode != LobbyType::Match && mode != LobbyType::Match_Friend) {
        if (const char* page = ModePanel(mode)) Panels().SetPanelActive(page, true, value);
    }
    // Needed for modes without a page too, since this call starts the music.
    SetLobbyPanel(mode, true);
    SetFrame(mode);
    Log::Info("the lobby shows \"home\" in mode {0}", TypeName(mode));
}

// The stored mode is left untouched, so the next OnSceneEnabled comes back to it.
void SubSceneHome::OnSceneDisabled() {
    if (Panels().PanelIsExist(PanelLobby::PanelName)) {
        SetParamValue({});
        Panels().SetPanelActive(PanelLobby::PanelName, false);
    }
    // Goes through all mode pages, not just the current one. A page newly returned by ModePanel
    // has to be added to ModePages as well, or it would stay open here.
    for (const char* page : ModePages)
        if (Panels().PanelIsExist(page)) Panels().SetPanelActive(page, false);
}

} // namespace game
