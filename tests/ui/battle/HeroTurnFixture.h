/*
 * Sets up a started battle in which the local hero owns a stocked store, with the HUD open, and
 * lets a test play it frame by frame. Frame advances the engine, then the scene, then relays the
 * sent passes; RunUntil repeats it until a condition holds, and Settle and ReachHeroTurn build on
 * that. Offer clicks the quick-buy card, after which a test looks at the held message boxes, the
 * log or the sent requests. ReachHeroTurn comes before actions that need the hero's turn, and its
 * result has to be checked.
 */
#pragma once

#include "BattleScreensFixture.h"
#include "rules/board/Map.h"
#include "rules/board/WeaponCatalog.h"
#include "battle/FightPassType.h"
#include "design/UiStringDataPacket.h"
#include "engine/core/Time.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "support/DesignValues.h"
#include "panels/EquipmentWidgets.h"

#include <map>
#include "ui/items/WeaponCardHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

class HeldBoxes final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    // Keeps the request without answering it, so whatever waits for the player's choice goes on
    // waiting until the test acts on the box.
    void RequestMsgbox(const MsgboxPtr& request) override { boxes.push_back(request); }
    std::vector<MsgboxPtr> boxes;
};

class Weapons final : public WeaponCatalog {
public:
    Weapons() { SetInstance(this); }
    // Leaves no catalogue installed, whatever was there before, so it must not be nested inside
    // another one.
    ~Weapons() override { SetInstance(nullptr); }
    const WeaponRecord* GetItem(int id) const override
    {
        const auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    // Fills in a plain weapon that is its own original and returns it for further settings, as in
    // Add(Relic, 100).Rarity = 4. The reference survives later additions, since map elements do
    // not move.
    WeaponRecord& Add(int id, int price)
    {
        WeaponRecord& record = records[id];
        record.id = id;
        record.Price = price;
        record.OriginalID = id;
        return record;
    }
    std::map<int, WeaponRecord> records;
};

// The constructor adds records for Sword, Axe, Relic and Potion alone. Ghost is put in store slot
// 4 without one, so its lookup gives null; Part and Blade have none until a test adds them.
enum { Sword = 101, Axe = 102, Relic = 201, Potion = 301, Ghost = 999, Part = 401, Blade = 402 };

inline std::vector<UiStringGameData> StoreTexts()
{
    std::vector<UiStringGameData> rows;
    for (int number : {1, 3, 7, 8, 9, 13}) {
        UiStringGameData row;
        row.ui = 18;
        row.no = number;
        // Number 1 holds a {0} placeholder for a value; the others read like "store 7", so a test
        // can tell from the text which row was used.
        row.text = testing_support::HeldText(number == 1 ? std::string("throw {0}?") : "store " + std::to_string(number));
        rows.push_back(row);
    }
    return rows;
}

// A running two-player battle of the local player's hero with a store,
// the HUD opened over it, whose passes come back at once (the other player
// syncs along); message boxes wait for the test.
class HeroTurnTest : public BattleScreensTest {
protected:
    HeroTurnTest()
    {
        // Installed before the battle starts, so that message boxes requested from the first frame
        // on are held too.
        SceneServices::InstallGlobal(global);
        scene->StartBattle();
        Frame();
        weapons.Add(Sword, 100);
        weapons.Add(Axe, 100);
        weapons.Add(Relic, 100).Rarity = 4;
        weapons.Add(Potion, 50).IsConsumable = true;
        hero = &Hero({2, 2}, Me, 1);
        hero->hasStore = true;
        hero->SetMoney(1000);
        hero->storeWeapon[0].weaponID = Sword;
        hero->storeWeapon[1].weaponID = Axe;
        hero->storeWeapon[2].weaponID = Relic;
        hero->storeWeapon[3].weaponID = Potion;
        hero->storeWeapon[4].weaponID = Ghost;
        hero->rentWeapon.weaponID = Sword;
        hud = OpenHud();
    }
    // Uninstalls the box holder while the members still exist; they are destroyed after this body.
    ~HeroTurnTest() override { SceneServices::InstallGlobal(nullptr); }

    void Frame()
    {
        // This method hides the base class's constant of the same name, hence the qualified name.
        // The inherited Step advances the engine alone; the scene and the relay need this method.
        engine.Frame(BattleScreensTest::Frame);
        scene->Frame();
        RelaySentPasses(true);
    }
    template <class Condition>
    bool RunUntil(Condition condition, int limit = 3000)
    {
        // A frame always runs before the check, so a command given just before is on its way when
        // the condition is first read. The default limit of 3000 frames is 100 seconds of battle
        // time.
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (condition())
                return true;
        }
        return false;
    }
    // Until the last command's echo has been applied and the board is idle.
    bool Settle() { return RunUntil([&] { return scene->IsInputOpen(); }, 120); }
    bool ReachHeroTurn()
    {
        const bool turn = RunUntil(
            [&] { return scene->CurState() == PhaseState::Hero && BattleGlobal::Instance().CurTeamID() == 1; }, 6000);
        // The turn may open with another unit selected. After switching, the HUD is marked dirty
        // and gets up to 10 frames to take over the hero; the result is false if either wait runs
        // out.
        if (turn && scene->CurrentPlayer() != hero)
            scene->UpdateCurrentPlayer(hero);
        hud->MarkUIDirty();
        return turn && RunUntil([&] { return hud->CurPlayer() == hero; }, 10);
    }
    // A click on the card offering the weapon; the pass leaves in the next frame.
    void Offer(int weaponID)
    {
        hud->weaponCardSmall->SetInfo(weaponID, true);
        hud->OnClickQuickBuy(hud->weaponCardSmall->GetGameObject());
        Frame();
    }
    // Lists the held message boxes, each as its title and itemValue_3 in seconds. It hides the
    // Warnings() that HeroPanelsTest uses for log lines; here HasWarning searches the log.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> shown;
        for (const auto& box : global->boxes)
            shown.push_back(box->title + " for " + std::to_string(box->itemValue_3) + " s");
        return shown;
    }
    bool HasWarning(const std::string& part) const
    {
        for (const std::string& line : log.Lines(engine::LogType::Warning))
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::size_t BuysSent() const
    {
        std::size_t buys = 0;
        // The size check comes first, so a request too short to hold a type is skipped and not
        // read past its end. A match adds 1, any other request 0.
        for (const std::vector<std::uint8_t>& request : sender.sent)
            buys += request.size() > FightPassLayout::SentTypeOffset && request[0] == 13 &&
                    request[FightPassLayout::SentTypeOffset] == static_cast<std::uint8_t>(FightPassType::BuyWeapon);
        return buys;
    }

    std::shared_ptr<HeldBoxes> global = std::make_shared<HeldBoxes>();
    Weapons weapons;
    DesignRows<UiStringDataPacket> texts{StoreTexts()};
    CharObject* hero = nullptr;
    PanelBattle* hud = nullptr;

};

} // namespace game::testing
