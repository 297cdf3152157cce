// Quick buy from the HUD's weapon card, and the coins of a kill flying to
// the money label. Neither touches the battle: a purchase is a battle
// command sent through the unit, and the flights move only screen objects
// on the engine's general random source.
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WeaponCatalog.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneServices.h"
#include "ui/battle/hud/CoinFlight.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/items/ShowWeaponPram.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>
#include <span>

namespace game {

namespace {

// The first two are string numbers in the battle store's section, used for the refusals below; the
// third is compared with a weapon's Rarity to choose the unique sound.
constexpr int OutsideStorePhases = 7;
constexpr int NoFreeSlot = 8;
constexpr int UniqueRarity = 4;

// Prefers a particle system on the burst itself, then one among its children. Null when there is
// none, in which case the caller drops the flight and shows the money at once.
engine::ParticleSystem* BurstOf(engine::GameObject& burst)
{
    if (auto* own = burst.GetComponent<engine::ParticleSystem>())
        return own;
    return burst.GetComponentInChildren<engine::ParticleSystem>();
}

void PlayLabel(const engine::Ref<engine::UILabel>& label, int money)
{
    if (engine::UILabel* shown = label.Get())
        shown->SetText(std::to_string(money));
}

} // namespace

// An int stored on the card's listener takes precedence over the card's own weapon ID. Returns 0
// without a card.
int PanelBattle::QuickBuyWeaponID() const
{
    const WeaponSmallHandler* card = weaponCardSmall.Get();
    if (!card)
        return 0;
    if (QxEventListener* events = QxEventListener::Get(card->GetGameObject()))
        if (const int* id = std::any_cast<int>(&events->parameter))
            return *id;
    return card->GetWeaponID();
}

// Checks the store phase, the unit, the offer and the free slot in that order, and plays effects
// only after the unit has accepted the request.
void PanelBattle::OnClickQuickBuy(engine::GameObject&)
{
    SceneBattle* scene = SceneBattle::Instance();
    if (!scene || !scene->CanUseBattleStore()) {
        SceneServices::Global().RequestMsgbox_Warning(
            GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_STORE, OutsideStorePhases), 1);
        return;
    }
    CharObject* hero = _curPlayer;
    if (!hero)
        return;
    const int id = QuickBuyWeaponID();
    if (!hero->hasStore) {
        Log::Warn("quick buy: unit {0} has no store", hero->objID);
        return;
    }
    // The last offer that still holds the weapon; the rented one counts last.
    int slot = -1;
    // The loop runs one step past the store array: index StoreSlots stands for rentWeapon, and the
    // same numbering is passed on to RequestBuyWeapon. There is no break, so with the weapon
    // unsold in slots 1 and 3, slot becomes 3.
    for (int i = 0; i <= CharObject::StoreSlots; ++i) {
        const CharObject::BattleStoreItem& item =
            i == CharObject::StoreSlots ? hero->rentWeapon : hero->storeWeapon[static_cast<std::size_t>(i)];
        if (item.weaponID == id && !item.isBuy)
            slot = i;
    }
    // Still -1 when no offer has the weapon or all matching ones are bought; the tap then ends
    // without a message.
    if (slot < 0)
        return;
    const WeaponRecord* weapon = WeaponCatalog::Find(id);
    if (!weapon) {
        Log::Warn("quick buy: weapon {0} has no record; nothing bought", id);
        return;
    }
    // Consumables skip this test, as they take no equipment slot; a negative result means there is
    // no room for another weapon.
    if (!weapon->IsConsumable && hero->CanBuyEquipWeapon() < 0) {
        SceneServices::Global().RequestMsgbox_Warning(
            GameData::GetUIString(PanelUiDefine::PANEL_BATTLE_STORE, NoFreeSlot), 3);
        return;
    }
    // The unit shows its own refusal; the effects belong to a sent purchase.
    if (!hero->RequestBuyWeapon(id, slot, -1))
        return;
    QuickBuyFlyFx(weapon->Rarity == UniqueRarity);
    PanelManager::Instance()->MarkPanelDirty("Panel_battle_store");
    MarkUIDirty();
}

// Opens the weapon's information unless the card has no valid ID or that panel is already showing.
void PanelBattle::OnLongPressQuickBuy(engine::GameObject&)
{
    const WeaponSmallHandler* card = weaponCardSmall.Get();
    PanelManager* panels = PanelManager::Instance();
    if (!card || card->GetWeaponID() < 1 || !panels || panels->PanelIsActive(ShowWeaponPram::PanelName))
        return;
    // The store's weapon is shown view only, as one copy, whatever the player owns.
    ShowWeaponPram pram;
    pram.ItemId = card->GetWeaponID();
    pram.ItemType = eShowItemType::WEAPON;
    pram.ShowType = eShowType::INFO;
    pram.count = 1;
    panels->SetPanelActive(ShowWeaponPram::PanelName, true, pram);
}

void PanelBattle::QuickBuyFlyFx(bool isUnique)
{
    const SceneBattle* scene = SceneBattle::Instance();
    if (!_curPlayer || !scene)
        return;
    const glm::vec3 end = scene->WorldToGridPoint(Map::MapToWorldPoint(_curPlayer->chessPosition, 1));
    // Counted before the flight starts, because its parity picks the side to which the path bends.
    ++quickBuyFlyFxCount;
    if (QXUIPlaysound* sound = (isUnique ? seQuickBuy2 : seQuickBuy).Get())
        sound->Play();
    engine::GameObject* tip = quickBuyTipFx.Get();
    // Without a tip object the flight starts at its end point, so the effect stays over the unit
    // for its whole run.
    const glm::vec3 start = tip ? tip->GetTransform().Position() : end;
    GetWorker() + RoutinePtr(coQuickBuyFlyFxMove(start, end));
}

// Moves one effect along a wavering line to the unit, then keeps it until its particles have died
// out before destroying it.
Task PanelBattle::coQuickBuyFlyFxMove(glm::vec3 start, glm::vec3 end)
{
    engine::GameObject* parent = dynamicPanel.Get();
    engine::GameObject* made = engine::TemplateLibrary::Shared().Instantiate(
        quickBuyFlyFx, parent ? &parent->GetTransform() : &GetTransform());
    if (!made) {
        Log::Warn("quick buy: no flight template \"{0}\"", quickBuyFlyFx);
        co_return;
    }
    engine::Ref<engine::GameObject> fx = made;
    // Placed and turned before activation, so it does not appear first wherever the template put
    // it.
    made->GetTransform().SetPosition(start);
    made->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made->SetActive(true);
    const float phase = static_cast<float>(engine::Time::GameTime());
    const float amplitude = engine::RandomSource::Shared().Range(0.05f, 0.2f);
    const float distance = glm::length(end - start);
    // Guards the division: at zero distance the direction, and with it the wobble, is zero.
    const glm::vec3 direction = distance > 0.0f ? (end - start) / distance : glm::vec3(0.0f);
    // The direction turned a quarter in the screen plane: (1, 0) becomes (0, 1). Odd flights use
    // it as is and even ones reversed, so consecutive purchases bend to opposite sides.
    const glm::vec3 wobble = glm::vec3(-direction.y, direction.x, direction.z) * (quickBuyFlyFxCount % 2 == 1 ? 1.0f : -1.0f);
    // Short flights go no faster than two screen units per second would take.
    const float speed = distance > 0.0f ? 4.0f + (2.0f / distance - 4.0f) * 0.25f : 4.0f;
    // t is the share of the path covered and grows by speed per second. At distance 1 the speed is
    // 4 + (2 - 4) * 0.25 = 3.5, a flight of about 0.29 seconds.
    float t = 0.0f;
    while (t <= 1.0f) {
        // Looked up anew after each yield, since the object may have been destroyed meanwhile.
        engine::GameObject* moving = fx.Get();
        if (!moving)
            co_return;
        // Zero at both ends and 1 halfway (0.5 at t = 0.25), so the sideways swing cannot shift
        // the start or the end point.
        const float bulge = 1.0f - std::abs(2.0f * std::clamp(t, 0.0f, 1.0f) - 1.0f);
        glm::vec3 at = start + (end - start) * t;
        at += wobble * std::sin(phase + 2.0f * std::numbers::pi_v<float> * t) * amplitude * bulge;
        moving->GetTransform().SetPosition(at);
        t += static_cast<float>(engine::Time::DeltaTime()) * speed;
        co_yield nullptr;
    }
    for (;;) {
        engine::GameObject* done = fx.Get();
        if (!done)
            co_return;
        // All particle systems below the effect must be empty; destroying it earlier would cut off
        // trails still fading.
        bool alive = false;
        for (engine::ParticleSystem* system : done->GetComponentsInChildren<engine::ParticleSystem>())
            alive = alive || system->ParticleCount() > 0;
        if (!alive) {
            engine::GameObject::Destroy(done);
            co_return;
        }
        co_yield QxWaitForSeconds(0.1f);
    }
}

// Sends coins from a kill to the money label and counts the label up as they arrive. Kills by
// units other than the one the HUD shows are ignored.
void PanelBattle::PlayCoinFlyAnimation(const CharObject& killer, glm::vec3 chessPos, int coinCount, int moneyBefore,
                                       int moneyAfter)
{
    if (&killer != _curPlayer)
        return;
    const std::int64_t frame = engine::Time::FrameCount();
    // Kills in one frame share a single count: 100 to 150 followed by 150 to 180 keeps 100 as the
    // start and takes 180 as the end. The tween reads these members while it runs, so later calls
    // also affect flights already under way.
    if (coinFly_callFrame != frame) {
        coinFly_callFrame = frame;
        coinFly_moneyBefore = moneyBefore;
    }
    coinFly_moneyAfter = moneyAfter;
    PlayLabel(lbMoney, coinFly_moneyBefore);
    engine::UILabel* label = lbMoney.Get();
    const SceneBattle* scene = SceneBattle::Instance();
    if (!label) {
        return;
    }
    const glm::vec3 target = label->GetTransform().Position();
    const glm::vec3 start = scene ? scene->WorldToGridPoint(chessPos) : chessPos;

    engine::GameObject* burst = nullptr;
    // Reuses a burst that has been switched off; a new one is made and added to the pool only when
    // all are busy.
    for (const engine::Ref<engine::GameObject>& pooled : fxFlyingCoins)
        if (engine::GameObject* candidate = pooled.Get(); candidate && !candidate->ActiveSelf()) {
            burst = candidate;
            break;
        }
    if (!burst) {
        burst = engine::TemplateLibrary::Shared().Instantiate(fxFlyCoin, &GetTransform());
        if (!burst) {
            Log::Warn("coin flight: no burst template \"{0}\"", fxFlyCoin);
            PlayLabel(lbMoney, coinFly_moneyAfter);
            return;
        }
        burst->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        burst->GetTransform().SetLocalScale(glm::vec3(1.0f));
        fxFlyingCoins.emplace_back(burst);
    }
    burst->GetTransform().SetPosition(start);
    burst->SetActive(true);
    engine::ParticleSystem* effect = BurstOf(*burst);
    const std::optional<CoinFlight::Timing> timing =
        CoinFlight::TimingOf(effect ? effect->Duration() : 0.0f, glm::length(target - start), coinCount);
    if (!effect || !timing) {
        // Nothing can fly: the label shows the money at once.
        burst->SetActive(false);
        PlayLabel(lbMoney, coinFly_moneyAfter);
        return;
    }
    // The limit equals the size of the read buffer below, so one read can hold all the coins.
    // World space puts the particles in the same coordinates as the target.
    effect->Settings().maxParticles = timing->count;
    effect->Settings().startLifetime = engine::FloatRange{timing->lifetime};
    effect->Settings().simulationSpace = engine::SimulationSpace::World;
    effect->SettingsChanged();
    effect->Play();
    ++coinFlightsRunning_;
    isCoinAnimPlaying = true;

    // Shared by the tween's callbacks, which outlive this call. The references go null if the
    // burst or its system is destroyed first.
    struct Flight {
        CoinFlight coins;
        engine::Ref<engine::GameObject> burst;
        engine::Ref<engine::ParticleSystem> effect;
        std::vector<engine::Particle> buffer;
        bool ended = false;
    };
    auto flight = std::make_shared<Flight>(Flight{CoinFlight(*timing, target), burst, effect, {}, false});
    flight->buffer.resize(static_cast<std::size_t>(timing->count));
    // Copies the live particles into the flight's buffer and returns a view of just those, empty
    // if the system is gone. The next read overwrites the view.
    auto read = [flight]() -> std::span<engine::Particle> {
        engine::ParticleSystem* system = flight->effect.Get();
        const int n = system ? system->GetParticles(flight->buffer) : 0;
        return std::span<engine::Particle>(flight->buffer.data(), static_cast<std::size_t>(n));
    };
    auto end = [this, flight]() {
        // Runs for both completion and kill, so the flag makes sure a flight is counted down once.
        if (flight->ended)
            return;
        flight->ended = true;
        if (engine::GameObject* object = flight->burst.Get())
            object->SetActive(false);
        // Ends on the unit's actual money rather than the counted value, which corrects for
        // anything earned or spent during the flight.
        if (_curPlayer)
            SetLabelMoney(_curPlayer->Money());
        // With two flights running, the first to end leaves the count at 1 and the flag set; the
        // second clears it.
        if (--coinFlightsRunning_ <= 0) {
            coinFlightsRunning_ = 0;
            isCoinAnimPlaying = false;
        }
    };
    // The value runs from 0 to flightTime over flightTime seconds, so v is eased time: with a
    // flight of 1 second, v is about 0.06 after a quarter second and 0.5 at the middle. The guard
    // ties the tween to the label's life.
    engine::TweenManager::Default()
        .To(0.0f, timing->flightTime, timing->flightTime,
            [this, flight, read](float v) {
                std::span<engine::Particle> alive = read();
                const CoinFlight::Shown shown = flight->coins.Step(v, alive, coinFly_moneyBefore, coinFly_moneyAfter);
                // The step works on copies, so the particles must be written back for the coins to
                // move.
                if (engine::ParticleSystem* system = flight->effect.Get())
                    system->SetParticles(alive, static_cast<int>(alive.size()));
                // Several coins can arrive in one step, and the effect is played once for each.
                for (int i = 0; i < shown.arrived; ++i)
                    if (engine::ParticleSystem* reached = fxFlyCoinReached.Get())
                        reached->Play();
                if (shown.money)
                    PlayLabel(lbMoney, *shown.money);
            })
        ->SetEase(engine::Ease::InOutCubic)
        .SetDelay(timing->startDelay)
        .SetTarget(label)
        .SetGuard([panel = engine::Ref<engine::UILabel>(label)] { return panel.Get() != nullptr; })
        .OnStart([this, flight, read] {
            flight->coins.Begin(read());
            PlayLabel(lbMoney, coinFly_moneyBefore);
        })
        .OnComplete(end)
        .OnKill(end);
}

} // namespace game
