/*
 * Drives the loading screen from the calls of the scene loader: a scene name sets the mode,
 * activation picks the layout, and progress reports move the bar. The lobby layout is redrawn from
 * _Progress whenever the panel is dirty. The versus layout instead hands a chain of coroutines to
 * the panel's worker, which bring in the players, wait for them to load and hide the panel at the
 * end. _LoadMode decides which of the two paths every callback takes, and _ShowVS tells the loader
 * that the intro is still running. LoadScene has to come before the panel is activated, because
 * OnPanelEnable reads the mode and then replaces it.
 */
#include "ui/login/PanelLoading.h"

#include "assets/QxAssetManager.h"
#include "battle/SceneBattle.h"
#include "core/ClientPrefs.h"
#include "core/QxWaitForSeconds.h"
#include "core/Random.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/VyrGlobal.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/WyVipMark.h"

#include <algorithm>

namespace game {

namespace {

// Waits until a tween has run out (or was never made).
Task coWaitTween(std::shared_ptr<engine::Tween> tween) {
    while (tween && tween->IsActive()) co_yield nullptr;
}

// Takes null so that callers can pass Ref::Get() directly; a part that the template lacks is
// skipped.
void Show(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the whole object that owns the component, so everything else on that object goes with
// it.
void Show(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

} // namespace

// Gives each group of fight types one bit of its own, which SetLoadingTip passes on to select the
// tips. Friend fights give 2 for both 1v1 and 2v2, and FIGHT_DAILY gives 64.
int PanelLoading::LoadingTipMask(int fightType) {
    switch (fightType) {
    case ManagerMatch::FIGHT_NONE: return 1;
    case ManagerMatch::FIGHT_FRIEND_1V1:
    case ManagerMatch::FIGHT_FRIEND_2V2: return 2;
    case ManagerMatch::FIGHT_RANK_1V1:
    case ManagerMatch::FIGHT_RANK_2V2: return 4;
    case ManagerMatch::FIGHT_FREE_1V1:
    case ManagerMatch::FIGHT_FREE_2V2: return 8;
    case ManagerMatch::FIGHT_TUTORIAL: return 16;
    case ManagerMatch::FIGHT_HERO_ADVENTURE: return 32;
    case ManagerMatch::FIGHT_DAILY: return 64;
    case ManagerMatch::FIGHT_WEAPON_HUNT:
    case ManagerMatch::FIGHT_FRIEND_WEAPON: return 128;
    case ManagerMatch::FIGHT_HERO_CHALLENGE: return 256;
    case ManagerMatch::FIGHT_EVENT_CHALLENGE: return 512;
    // A type not listed shares the bit of the ranked fights, so the mask is never 0.
    default: return 4;
    }
}

// An index past the end and an empty reference both come back as null, so callers need one check
// only: with two labels, i = 3 gives null.
engine::UILabel* PanelLoading::At(const std::vector<engine::Ref<engine::UILabel>>& labels, std::size_t i) {
    return i < labels.size() ? labels[i].Get() : nullptr;
}

engine::UIProgressBar* PanelLoading::At(const std::vector<engine::Ref<engine::UIProgressBar>>& bars, std::size_t i) {
    return i < bars.size() ? bars[i].Get() : nullptr;
}

// Same contract as At: null for a slot that does not exist or holds no card.
HeroBigHandler* PanelLoading::Card(std::size_t i) const { return i < HeroHandler.size() ? HeroHandler[i].Get() : nullptr; }

bool PanelLoading::IsChineseSimplified() {
    return VyrGlobal::Instance().languageMode() == VyrGlobal::eLanguageMode::CHS;
}

// Records only what kind of switch is coming. Any name other than the two known ones counts as a
// fight, and OnPanelEnable settles later whether that fight gets the versus intro.
void PanelLoading::LoadScene(const std::string& sceneName) {
    if (sceneName == "prelogin") _LoadMode = LoadingMode::Prelogin;
    else if (sceneName == "lobby") _LoadMode = LoadingMode::Lobby;
    else _LoadMode = LoadingMode::Fight;
}

// Stores the value and leaves the drawing to OnPanelDirty, which always works from the latest
// report.
void PanelLoading::UpdateProgressBar(float progress) {
    _Progress = progress;
    MarkUIDirty();
}

// A panel that is already active is left alone, so a layout in progress is not set up a second
// time.
void PanelLoading::DoFlyIn() {
    if (!IsActive()) SetActive(true);
}

void PanelLoading::DoFlyOut() {
    // The versus intro hides itself once it has faded out.
    if (_LoadMode == LoadingMode::Match) return;
    // OnPanelEnable turns the tip on again the next time the lobby layout is chosen.
    if (_LoadMode == LoadingMode::Lobby) ShowLoadingTip(false);
    SetActive(false);
}

void PanelLoading::ShowLoadingTip(bool show) {
    Show(lbLoadingTip.Get(), show);
    Show(loadingBorder.Get(), show);
}

// Both layouts start hidden, and OnPanelEnable shows the one it picks.
void PanelLoading::OnPanelAwake() {
    Show(Loading_Lobby.Get(), false);
    Show(Loading_Match.Get(), false);
    // The template's colours are recorded here, before anything fades: LoadEnd takes the renderers
    // down to zero and ResetEffect needs the originals to bring them back. A missing renderer
    // still gets an entry, which keeps the indexes of the two lists in step.
    defaultFxRenderersColor.clear();
    for (const engine::Ref<engine::UIWidget>& renderer : fxRenderers)
        defaultFxRenderersColor.push_back(renderer ? renderer->GetColor() : engine::Color());
}

void PanelLoading::OnPanelEnable() {
    // OnPanelDisable clears the worker, so each activation has to start its own tip loop.
    GetWorker() + RoutinePtr(coPanelUpdate());
    // A local choice: the shared generator, never a battle's.
    ShowBackground(QxRandom::Random::Randrange(1, 9));
    // Starting from exactly 0 makes OnPanelDirty set the bar at once, so it does not slide back
    // from the end of the previous load.
    _Progress = 0.0f;
    const ManagerMatch& match = *ManagerMatch::Instance();
    // The versus intro needs both a switch into a fight and a fitting match mode. The match data
    // alone would not do, since it may still describe a ranked match while the lobby is loading.
    if (_LoadMode == LoadingMode::Fight && (match.isRankMode() || match.isFreeMode() || match.isChallengeMode())) {
        Show(Loading_Match.Get(), true);
        // From here on OnPanelDirty draws nothing and DoFlyOut does not hide the panel; LoadEnd
        // does that.
        _LoadMode = LoadingMode::Match;
        ResetEffect();
        ShowVsReset();
        if (engine::GameObject* anchor = page_topAnchor.Get())
            anchor->GetTransform().SetLocalPosition(PanelFrame::GetTopAnchor());
        // The versus layout has a fixed background, which replaces the random one chosen above.
        ShowBackground(1);
    } else {
        Show(Loading_Lobby.Get(), true);
        // Prelogin and fights without an intro end up here too, so after activation the mode is
        // either Lobby or Match.
        _LoadMode = LoadingMode::Lobby;
        ShowLoadingTip(true);
    }
    MarkUIDirty();
}

void PanelLoading::OnPanelDisable() {
    // Drops the endless tip loop and any versus steps that are still waiting, so they cannot run
    // on into the next use of the panel.
    GetWorker().Clear();
    Show(Loading_Lobby.Get(), false);
    Show(Loading_Match.Get(), false);
    _Progress = 0.0f;
}

// Draws the lobby bar for the current progress. The head moves in a straight line between its two
// ends: at p = 0.5 its x is -280 + 560 * 0.5 = 0.
void PanelLoading::OnPanelDirty() {
    if (_LoadMode == LoadingMode::Match) return;
    const float p = _Progress;
    const float headX = HeadStartX + (HeadEndX - HeadStartX) * p;
    // The head widens during the first sixth of the way and then keeps its full width: p = 0.1
    // gives 0.6, while p = 0.25 gives 1.5, clamped to 1.
    const float headScale = std::clamp(p * 6.0f, 0.0f, 1.0f);
    engine::GameObject* head = loadingFillPoint.Get();
    // Both ends are set without a tween, so that a new load starts empty and a finished one shows
    // full at once. The exact comparison works for the start because 0 is assigned as a literal.
    if (p == 0.0f || p == 1.0f) {
        for (const engine::Ref<engine::UISprite>& fill : loadingFill)
            if (fill) fill->SetFillAmount(p);
        if (!head) return;
        engine::Transform& at = head->GetTransform();
        // A move or scale still running from an earlier report would overwrite the values set
        // below.
        engine::TweenManager::Default().KillTarget(&at);
        glm::vec3 position = at.LocalPosition();
        position.x = headX;
        at.SetLocalPosition(position);
        glm::vec3 scale = at.LocalScale();
        scale.x = headScale;
        at.SetLocalScale(scale);
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Default();
    for (const engine::Ref<engine::UISprite>& fill : loadingFill) {
        if (!fill) continue;
        // The tween's functions hold a Ref instead of a plain pointer, because the sprite may be
        // destroyed while the tween runs; the guard tests the same Ref.
        engine::Ref<engine::UISprite> target = fill;
        tweens.To<float>([target] { return target ? target->FillAmount() : 0.0f; },
                         [target](float amount) {
                             if (engine::UISprite* sprite = target.Get()) sprite->SetFillAmount(amount);
                         },
                         p, HeadSeconds)
            ->SetGuard([target] { return target.IsAlive(); });
    }
    if (!head) return;
    engine::Transform& at = head->GetTransform();
    // Axis 0 is x. Fill, position and scale all take HeadSeconds, which keeps the head at the edge
    // of the fill.
    engine::ObjectTweens::LocalMoveAxis(at, 0, headX, HeadSeconds);
    glm::vec3 scale = at.LocalScale();
    scale.x = headScale;
    engine::ObjectTweens::Scale(at, scale, HeadSeconds);
}

// Sets a tip at once and then a new one every TipSeconds until the worker is cleared. The mode is
// read again on each turn, so the text goes to the label of the layout in use.
Task PanelLoading::coPanelUpdate() {
    while (true) {
        if (_LoadMode == LoadingMode::Match) SetLoadingTip(lbLoadingTip_Match.Get());
        else if (_LoadMode == LoadingMode::Lobby) SetLoadingTip(lbLoadingTip.Get());
        co_yield std::make_shared<QxWaitForSeconds>(TipSeconds);
    }
}

void PanelLoading::SetLoadingTip(engine::UILabel* label) {
    if (!label) return;
    // Tips depend on the fight type and on the player's level, both read afresh for each tip.
    const int mask = LoadingTipMask(ManagerMatch::Instance()->FightType());
    label->SetText(GameData::Instance().GetLoadingTip(mask, PlayerGlobal::Instance()->level()));
}

void PanelLoading::ShowBackground(int id) {
    engine::UITexture* background = uiBackground.Get();
    if (!background) return;
    // If the texture cannot be loaded, the previous background stays.
    if (auto texture = QxAssetManager::Instance()->LoadObject<engine::Texture>(PanelFrame::GetBackGroundName(id)))
        background->SetMainTexture(std::move(texture));
}

// Undoes the fade of the previous intro: LoadEnd leaves the renderers at zero colour and the
// emission switched off.
void PanelLoading::ResetEffect() {
    for (std::size_t i = 0; i < fxRenderers.size() && i < defaultFxRenderersColor.size(); ++i)
        if (engine::UIWidget* renderer = fxRenderers[i].Get()) renderer->SetColor(defaultFxRenderersColor[i]);
    for (const engine::Ref<engine::ParticleSystem>& particles : fxParticles) {
        engine::ParticleSystem* system = particles.Get();
        if (!system) continue;
        system->SetEmissionEnabled(true);
        // Running the system through one whole duration first makes the effect appear in full flow
        // instead of building up from nothing.
        system->Simulate(system->Duration());
        system->Play();
    }
}

// Returns every part of the versus layout to its starting state and then hands over the steps. The
// panel is reused between battles, so scales, places and alphas left by the last intro have to be
// undone before the first step runs.
void PanelLoading::ShowVsReset() {
    Show(lbLoadingTip_Match.Get(), true);
    for (const auto& label : playerName) Show(label.Get(), false);
    for (const auto& badge : gpWyVip)
        if (badge) Show(&badge->GetGameObject(), false);
    for (const auto& bar : loadingPercent) Show(bar.Get(), false);
    // Slot 0 is left out here; coBringIn places each name again before showing it.
    const std::array<std::pair<std::size_t, glm::vec3>, 3> namePlaces{
        {{3, {-270, 346, 0}}, {1, {270, 346, 0}}, {2, {270, -180, 0}}}};
    for (const auto& [index, place] : namePlaces)
        if (engine::UILabel* label = At(playerName, index)) label->GetTransform().SetLocalPosition(place);
    for (const auto& handler : HeroHandler) {
        HeroBigHandler* card = handler.Get();
        if (!card) continue;
        card->GetGameObject().SetActive(false);
        // The player's own card grows from this zero scale, while the other cards are set to a
        // larger starting scale in coBringIn.
        card->GetTransform().SetLocalScale({0, 0, 0});
        card->GetTransform().SetLocalPosition({7, 19, 0});
    }
    if (engine::UIWidget* rolling = AniRolling.Get()) rolling->SetAlpha(0.0f);
    // The flames start high above the screen's middle and drop in ShowVs, Fire from y 630 to -77
    // and Fire_CN from 720 to -80.
    const std::array<std::pair<engine::UIWidget*, glm::vec3>, 2> flames{
        {{Fire.Get(), {426, 630, 0}}, {Fire_CN.Get(), {4, 720, 0}}}};
    for (const auto& [flame, place] : flames) {
        if (!flame) continue;
        flame->SetAlpha(1.0f);
        flame->GetGameObject().SetActive(false);
        flame->GetTransform().SetLocalScale({1, 1, 1});
        flame->GetTransform().SetLocalPosition(place);
    }
    if (engine::GameObject* vs = Vs.Get()) {
        vs->SetActive(false);
        vs->GetTransform().SetLocalScale({1, 1, 1});
    }
    const ManagerMatch& match = *ManagerMatch::Instance();
    // The steps depend on their order: Init waits for the battle scene, the cards come in before
    // the Vs sign, and LoadEnd may hide the panel only after ShowVs has finished waiting for the
    // players. PVE fights use the two-player chain.
    if (match.isTwoPlayer() || match.isPVEMode()) {
        for (RoutinePtr step : {RoutinePtr(Init()), RoutinePtr(Loading()), RoutinePtr(ShowSelf(false)),
                                RoutinePtr(Show1v1()), RoutinePtr(ShowVs(false)), RoutinePtr(LoadEnd())})
            GetWorker() / std::move(step);
    } else if (match.isFourPlayer()) {
        for (RoutinePtr step : {RoutinePtr(Init()), RoutinePtr(Loading()), RoutinePtr(ShowSelf(true)),
                                RoutinePtr(Show2v2()), RoutinePtr(ShowVs(true)), RoutinePtr(LoadEnd())})
            GetWorker() / std::move(step);
    }
    Show(FireFx.Get(), false);
}

// Raises the flag that makes WaitFlyedOut answer true until LoadEnd clears it, then holds back the
// following steps until the battle scene exists.
Task PanelLoading::Init() {
    _ShowVS = true;
    if (engine::UIWidget* rolling = AniRolling.Get()) {
        rolling->GetGameObject().SetActive(true);
        rolling->SetAlpha(1.0f);
    }
    if (engine::AudioSource* audio = audioHeroSlide.Get()) audio->SetVolume(ClientPrefs::VolumeSfx());
    while (SceneBattle::Instance() == nullptr) co_yield nullptr;
}

// Has nothing to wait for; the co_return makes it a coroutine so that it can stand in the chain
// with the others.
Task PanelLoading::Loading() {
    Show(AniRolling.Get(), true);
    co_return;
}

// Fills one player's card, name, badge and bar. The three indexes are separate because they differ
// in a 1v1, where the opponent has card 2, name 1 and bar 2.
void PanelLoading::SetPlayer(std::size_t card, std::size_t name, std::size_t bar, const MatchPlayer& player,
                             bool bySkin) {
    if (HeroBigHandler* hero = Card(card)) {
        hero->GetGameObject().SetActive(true);
        if (bySkin) {
            const SkinDataPacket* skins = SkinDataPacket::Instance();
            // A missing skin table or an unknown skin leaves the card as it was.
            const SkinGameData* skin = skins ? skins->GetHeroSkin(player.HeroID[0], player.SkinIndex[0]) : nullptr;
            if (skin) hero->SetSkin(skin->id);
        } else {
            hero->SetHero(player.HeroID[0], player.SkinIndex[0]);
        }
    }
    if (engine::UILabel* label = At(playerName, name)) label->SetText(player.PlayerName);
    // The badges are optional in the template, so this list may be shorter than the names.
    if (name < gpWyVip.size())
        if (WyVipMark* badge = gpWyVip[name].Get()) badge->SetInfo(player.isYearVip, player.isSuperVip, player.HallVip);
    if (engine::UIProgressBar* loading = At(loadingPercent, bar)) loading->SetValue(0.0f);
}

// The name is placed while still hidden and appears with the bar only once the card is at full
// size. Without a card there is no tween, the wait ends at once and both appear immediately.
Task PanelLoading::coBringIn(std::size_t card, std::size_t name, std::size_t bar, glm::vec3 cardPos,
                             glm::vec3 namePos, bool fromSmall) {
    if (engine::UILabel* label = At(playerName, name)) label->GetTransform().SetLocalPosition(namePos);
    std::shared_ptr<engine::Tween> grow;
    if (HeroBigHandler* hero = Card(card)) {
        engine::Transform& at = hero->GetTransform();
        if (fromSmall) at.SetLocalScale({0.84f, 0.84f, 0.87f});
        grow = engine::ObjectTweens::Scale(at, {1, 1, 1}, 0.5f);
        engine::ObjectTweens::LocalMove(at, cardPos, 0.5f);
    }
    RoutinePtr wait(coWaitTween(grow));
    co_yield wait;
    Show(At(playerName, name), true);
    Show(At(loadingPercent, bar), true);
}

// With no own player in the match the step ends here and the chain goes on. The card is not set to
// a small scale first, so it grows from the zero that ShowVsReset gave it.
Task PanelLoading::ShowSelf(bool is2v2) {
    const std::shared_ptr<MatchPlayer> self = ManagerMatch::Instance()->Self();
    if (!self) co_return;
    SetPlayer(0, 0, 0, *self, false);
    if (HeroBigHandler* hero = Card(0)) hero->SetRank(ManagerMatch::Instance()->GetPlayerRank());
    RoutinePtr bringIn(coBringIn(0, 0, 0, is2v2 ? HERO_ICON_2V2_POS_0 : HERO_ICON_1V1_POS_0,
                                 is2v2 ? PLYR_NAME_2V2_POS_0 : PLYR_NAME_1V1_POS_0, false));
    co_yield bringIn;
}

Task PanelLoading::Show1v1() {
    const ManagerMatch& match = *ManagerMatch::Instance();
    std::shared_ptr<MatchPlayer> opponent;
    // The first enemy is the opponent. If there is none, the first partner other than the player
    // is taken: partners {self, B} give B.
    if (const auto enemies = match.GetMatchEnemies(); enemies && !enemies->empty()) opponent = enemies->front();
    if (!opponent) {
        if (const auto partners = match.GetMatchPartners()) {
            for (const auto& partner : *partners)
                if (partner && partner != match.Self()) {
                    opponent = partner;
                    break;
                }
        }
    }
    // Without an opponent the right-hand card stays hidden and ShowVs follows directly.
    if (!opponent) co_return;
    if (engine::UIWidget* rolling = AniRolling.Get()) rolling->SetAlpha(1.0f);
    // The opponent takes card and bar 2 but the second name label.
    SetPlayer(2, 1, 2, *opponent, true);
    if (HeroBigHandler* hero = Card(2)) hero->SetRank(PlayerGlobal::GetRankGrade(opponent->Rank));
    RoutinePtr bringIn(coBringIn(2, 1, 2, HERO_ICON_1V1_POS_1, PLYR_NAME_1V1_POS_1, true));
    co_yield bringIn;
}

Task PanelLoading::Show2v2() {
    const ManagerMatch& match = *ManagerMatch::Instance();
    const auto partners = match.GetMatchPartners();
    const auto enemies = match.GetMatchEnemies();
    // Slot 1 is the partner, 2 and 3 are the enemies. The vector shares ownership of the players,
    // which keeps them alive across the waits below.
    std::vector<std::pair<std::size_t, std::shared_ptr<MatchPlayer>>> slots;
    if (partners && !partners->empty()) slots.emplace_back(1, partners->front());
    // Enemies after the second are ignored; with only one, slot 3 gets no entry and stays hidden.
    for (std::size_t i = 0; enemies && i < 2 && i < enemies->size(); ++i) slots.emplace_back(2 + i, (*enemies)[i]);
    static constexpr std::array<glm::vec3, 4> cards{HERO_ICON_2V2_POS_0, HERO_ICON_2V2_POS_1, HERO_ICON_2V2_POS_2,
                                                    HERO_ICON_2V2_POS_3};
    static constexpr std::array<glm::vec3, 4> names{PLYR_NAME_2V2_POS_0, PLYR_NAME_2V2_POS_1, PLYR_NAME_2V2_POS_2,
                                                    PLYR_NAME_2V2_POS_3};
    for (const auto& [slot, player] : slots) {
        if (!player) continue;
        if (engine::UIWidget* rolling = AniRolling.Get()) rolling->SetAlpha(1.0f);
        SetPlayer(slot, slot, slot, *player, false);
        if (HeroBigHandler* hero = Card(slot)) hero->SetRank(PlayerGlobal::GetRankGrade(player->Rank));
        RoutinePtr bringIn(coBringIn(slot, slot, slot, cards[slot], names[slot], true));
        // Waiting here makes the cards come in one after the other.
        co_yield bringIn;
    }
}

// Shows the sign, drops the flame between a light and a heavy shake, and then keeps the loading
// bars up to date until everyone is ready or the time is up.
Task PanelLoading::ShowVs(bool is2v2) {
    if (engine::UIWidget* rolling = AniRolling.Get()) engine::ObjectTweens::Alpha(*rolling, 0.0f, 0.8f);
    std::shared_ptr<engine::Tween> step;
    if (engine::GameObject* vs = Vs.Get()) {
        vs->SetActive(true);
        vs->GetTransform().SetLocalPosition(is2v2 ? VS_2V2_POS : VS_1V1_POS);
        step = engine::ObjectTweens::Scale(vs->GetTransform(), {0.9f, 0.9f, 0.9f}, 0.15f);
    }
    // If the template has no Vs object, step is null and this wait ends at once.
    RoutinePtr vsIn(coWaitTween(step));
    co_yield vsIn;
    // The second shake starts from where the panel rests, not from where the
    // first one has it, so that the panel ends where it began.
    const glm::vec3 rest = GetTransform().LocalPosition();
    engine::ObjectTweens::ShakePosition(GetTransform(), 1.0f, {2, 2, 0}, 10, 90.0f, true);
    const bool chinese = IsChineseSimplified();
    engine::UIWidget* flame = chinese ? Fire_CN.Get() : Fire.Get();
    step.reset();
    if (flame) {
        flame->GetGameObject().SetActive(true);
        const float scale = chinese ? 0.5f : 0.6f;
        engine::ObjectTweens::LocalMove(flame->GetTransform(), chinese ? glm::vec3{4, -80, 0} : glm::vec3{23, -77, 0},
                                        0.15f);
        step = engine::ObjectTweens::Scale(flame->GetTransform(), {scale, scale, scale}, 0.15f);
    }
    RoutinePtr flameIn(coWaitTween(step));
    co_yield flameIn;
    if (!chinese) Show(FireFx.Get(), true);
    // The first shake lasts 1 s and the flame only 0.15 s, so it is normally still running here.
    // It is stopped and the panel put back, or the second shake would take a displaced position as
    // its centre.
    engine::TweenManager::Default().KillTarget(&GetTransform());
    GetTransform().SetLocalPosition(rest);
    engine::ObjectTweens::ShakePosition(GetTransform(), 2.0f, {8, 8, 0}, 10, 90.0f, true);
    Show(lbLoadingTip_Match.Get(), false);

    // The wait is counted from the end of the flame's drop, in game time.
    const double giveUpAt = engine::Time::GameTime() + versusWaitSeconds;
    while (true) {
        const ManagerMatch& match = *ManagerMatch::Instance();
        if (match.CheckPlayerLoading() || engine::Time::GameTime() >= giveUpAt) {
            // On leaving, every bar is set to full, also when the time ran out before a player had
            // reported 100.
            for (std::size_t i = 0; i < 4; ++i)
                if (engine::UIProgressBar* bar = At(loadingPercent, i)) bar->SetValue(1.0f);
            co_return;
        }
        // Loading is a percentage: 37 shows as 0.37, and 130 is clamped to 1. A missing player
        // leaves the bar as it stands.
        auto show = [this](std::size_t bar, const std::shared_ptr<MatchPlayer>& player) {
            if (engine::UIProgressBar* loading = At(loadingPercent, bar); loading && player)
                loading->SetValue(float(std::clamp(player->Loading, 0, 100)) / 100.0f);
        };
        show(0, match.Self());
        // The lists are fetched again on each turn, so changes to the match show up while waiting.
        const auto partners = match.GetMatchPartners();
        const auto enemies = match.GetMatchEnemies();
        const auto nth = [](const auto& list, std::size_t i) {
            return list && i < list->size() ? (*list)[i] : std::shared_ptr<MatchPlayer>();
        };
        // The bar numbers must match those used to bring the cards in, which is why bar 1 is not
        // touched in a 1v1.
        if (is2v2) {
            show(1, nth(partners, 0));
            show(2, nth(enemies, 0));
            show(3, nth(enemies, 1));
        } else {
            show(2, nth(enemies, 0));
        }
        co_yield nullptr;
    }
}

// Fades the panel and its effects, releases the scene loader, and hides the panel when the fade is
// over.
Task PanelLoading::LoadEnd() {
    if (auto* panel = GetGameObject().GetComponent<engine::UIPanel>()) {
        panel->SetAlpha(1.0f);
        engine::ObjectTweens::Alpha(*panel, 0.0001f, FadeDuration);
    }
    std::vector<std::pair<engine::Ref<engine::UIWidget>, engine::Color>> tints;
    for (std::size_t i = 0; i < fxRenderers.size() && i < defaultFxRenderersColor.size(); ++i)
        if (fxRenderers[i]) tints.emplace_back(fxRenderers[i], defaultFxRenderersColor[i]);
    if (!tints.empty()) {
        // Each step computes the colour from the recorded default instead of the current one, so
        // the fade is linear: t = 0.25 leaves 75 % of every channel.
        engine::TweenManager::Default().To(0.0f, 1.0f, FadeDuration, [tints](float t) {
            for (const auto& [renderer, from] : tints) {
                if (engine::UIWidget* widget = renderer.Get())
                    widget->SetColor(engine::Color(from.r * (1 - t), from.g * (1 - t), from.b * (1 - t), from.a * (1 - t)));
            }
        });
    }
    for (const engine::Ref<engine::ParticleSystem>& particles : fxParticles)
        if (engine::ParticleSystem* system = particles.Get()) system->SetEmissionEnabled(false);
    // The scene loader's wait for the fly-out ends here.
    _ShowVS = false;
    // Longer than the 1.5 s of FadeDuration, so the fade has run out before the panel goes.
    co_yield std::make_shared<QxWaitForSeconds>(2.0f);
    SetActive(false);
    // Puts the alpha back, or the panel would be all but invisible the next time it is shown.
    if (auto* panel = GetGameObject().GetComponent<engine::UIPanel>()) panel->SetAlpha(1.0f);
}

// Binds each template key to its field; a key changed here must be changed in the template as
// well. The table is built on the first call and kept for all panels.
const engine::TemplateParts<PanelLoading>& PanelLoading::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    // The versus intro has a slot for each of a 2v2's four players.
    constexpr auto players = engine::PartCount::Exactly(4);
    static const auto parts = engine::TemplateParts<PanelLoading>()
        .Component("uiBackground", &PanelLoading::uiBackground)
        .Object("Loading_Lobby", &PanelLoading::Loading_Lobby)
        .Object("Loading_Match", &PanelLoading::Loading_Match)
        .Component("lbLoadingTip", &PanelLoading::lbLoadingTip)
        .Object("loadingBorder", &PanelLoading::loadingBorder)
        .Components("loadingFill", &PanelLoading::loadingFill)
        .Object("loadingFillPoint", &PanelLoading::loadingFillPoint)
        .Component("lbLoadingTip_Match", &PanelLoading::lbLoadingTip_Match)
        .Object("page_topAnchor", &PanelLoading::page_topAnchor)
        .Object("Vs", &PanelLoading::Vs)
        .Component("Fire", &PanelLoading::Fire)
        .Component("Fire_CN", &PanelLoading::Fire_CN)
        .Object("FireFx", &PanelLoading::FireFx)
        .Component("AniRolling", &PanelLoading::AniRolling)
        .Components("playerName", &PanelLoading::playerName, players)
        .Components("gpWyVip", &PanelLoading::gpWyVip, optional)
        .Components("HeroHandler", &PanelLoading::HeroHandler, players)
        .Components("loadingPercent", &PanelLoading::loadingPercent, players)
        .Component("audioHeroSlide", &PanelLoading::audioHeroSlide, optional)
        .Components("fxRenderers", &PanelLoading::fxRenderers, optional)
        .Components("fxParticles", &PanelLoading::fxParticles, optional)
        .Value("versusWaitSeconds", &PanelLoading::versusWaitSeconds);
    return parts;
}

std::vector<std::string> PanelLoading::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
