/*
 * Copies four sections of a parsed JSON document into one flat record. Each section, and each
 * nested object in the profile, is looked up first and read only when the lookup gives a pointer,
 * so an absent one leaves its fields as they were. Problems collect in the reader while the
 * copying goes on, so a record may be partly filled when a fault is set. The stage data goes into
 * a type that the caller supplies as a template argument.
 */
#pragma once

#include "core/JsonFieldReader.h"
#include "core/ServerBitArray.h"

#include <cstdint>
#include <string>

namespace game {

// What the development sample player's "profile", "unlocks", "stages" and
// "payStore" sections hold, as both of its readers take them: the client's
// offline sample and the development server's login messages. `Stages` is
// the reader's own record of the stage and stage-group arrays.
template <class Stages>
struct SampleProfile {
    // Plain fields start at zero, so in a fresh record a section that was not found reads as
    // zeros. The reading function does not reset them: a record used twice keeps old values where
    // the second document lacks a section.
    std::uint32_t flag = 0, playerID = 0;
    std::uint64_t createTime = 0;
    std::string name, playerGID;
    std::int32_t money = 0;
    std::uint16_t energy = 0, maxEnergy = 0;
    std::int32_t secondsPerPoint = 0, secondsUntilFull = 0;
    std::int32_t crafting = 0, upgradeStone = 0, showSkin = 0;
    std::uint32_t inviteConfig = 0;
    std::int32_t level = 0;
    std::uint64_t exp = 0, expBottom = 0, expTop = 0;
    std::int32_t renameCount = 0, buyEnergyCount = 0;
    std::int32_t freeWins = 0, freeKillHero = 0, freeKillMinion = 0;
    std::int32_t rankWins = 0, rankKillHero = 0, rankKillMinion = 0, masterCount = 0;
    std::uint8_t rank = 0, seasonHigh = 0, lifeHigh = 0;
    std::int32_t rankScore = 0, secondsUntilSeasonEnd = 0;
    std::uint32_t pvpMoneyToday = 0, pvpMoneyMax = 0, pvpEnergyToday = 0, pvpEnergyMax = 0;
    ServerBitArray functions, functionTutorials, screenTutorials;
    std::int32_t vip = 0;
    // Default-initialised: plain numbers inside it are indeterminate until read, unless Stages
    // gives them initialisers of its own.
    Stages stages;
    std::int32_t storePoints = 0, freePoints = 0;
    bool firstPay = false;
    ServerBitArray onSale;
};

// Reads those sections; a missing one is the reader's fault.
template <class Stages>
void ReadSampleProfile(JsonFieldReader& r, const JsonFieldReader::Json& root, SampleProfile<Stages>& s)
{
    using Json = JsonFieldReader::Json;
    // The four sections are siblings under the root, so the other three are still read when this
    // one is absent.
    const Json* profile = r.At(root, "profile");
    if (profile) {
        const Json& p = *profile;
        s.playerID = r.Number<std::uint32_t>(p, "playerID");
        s.name = r.Text(p, "name");
        s.playerGID = r.Text(p, "playerGID");
        s.flag = r.Number<std::uint32_t>(p, "flag");
        s.createTime = r.Number<std::uint64_t>(p, "createTime");
        s.money = r.Number<std::int32_t>(p, "money");
        if (const Json* e = r.At(p, "energy")) {
            // The template argument repeats the field's type; change both together, or the
            // assignment converts the number silently. The value is stored as read, without
            // comparing it with the maximum.
            s.energy = r.Number<std::uint16_t>(*e, "value");
            s.maxEnergy = r.Number<std::uint16_t>(*e, "max");
            s.secondsPerPoint = r.Number<std::int32_t>(*e, "secondsPerPoint");
            s.secondsUntilFull = r.Number<std::int32_t>(*e, "secondsUntilFull");
        }
        s.crafting = r.Number<std::int32_t>(p, "crafting");
        s.upgradeStone = r.Number<std::int32_t>(p, "upgradeStone");
        s.showSkin = r.Number<std::int32_t>(p, "showSkin");
        s.inviteConfig = r.Number<std::uint32_t>(p, "inviteConfig");
        // "level" is an object here, and the number sits in a member of the same name inside it.
        // The experience values are 64-bit, unlike the level.
        if (const Json* l = r.At(p, "level")) {
            s.level = r.Number<std::int32_t>(*l, "level");
            s.exp = r.Number<std::uint64_t>(*l, "exp");
            s.expBottom = r.Number<std::uint64_t>(*l, "expBottom");
            s.expTop = r.Number<std::uint64_t>(*l, "expTop");
        }
        s.renameCount = r.Number<std::int32_t>(p, "renameCount");
        s.buyEnergyCount = r.Number<std::int32_t>(p, "buyEnergyCount");
        if (const Json* f = r.At(p, "freePvp")) {
            s.freeWins = r.Number<std::int32_t>(*f, "wins");
            s.freeKillHero = r.Number<std::int32_t>(*f, "killHero");
            s.freeKillMinion = r.Number<std::int32_t>(*f, "killMinion");
        }
        if (const Json* k = r.At(p, "rankPvp")) {
            s.rankWins = r.Number<std::int32_t>(*k, "wins");
            s.rankKillHero = r.Number<std::int32_t>(*k, "killHero");
            s.rankKillMinion = r.Number<std::int32_t>(*k, "killMinion");
            s.masterCount = r.Number<std::int32_t>(*k, "masterCount");
        }
        if (const Json* season = r.At(p, "season")) {
            // Ranks are read as 8-bit numbers, while the score beside them takes 32 bits.
            s.rank = r.Number<std::uint8_t>(*season, "rank");
            s.rankScore = r.Number<std::int32_t>(*season, "rankScore");
            s.seasonHigh = r.Number<std::uint8_t>(*season, "seasonHigh");
            s.lifeHigh = r.Number<std::uint8_t>(*season, "lifeHigh");
            s.secondsUntilSeasonEnd = r.Number<std::int32_t>(*season, "secondsUntilEnd");
        }
        if (const Json* m = r.At(p, "pvpMoney")) {
            s.pvpMoneyToday = r.Number<std::uint32_t>(*m, "today");
            s.pvpMoneyMax = r.Number<std::uint32_t>(*m, "max");
        }
        if (const Json* e = r.At(p, "pvpEnergy")) {
            s.pvpEnergyToday = r.Number<std::uint32_t>(*e, "today");
            s.pvpEnergyMax = r.Number<std::uint32_t>(*e, "max");
        }
    }
    if (const Json* unlocks = r.At(root, "unlocks")) {
        s.functions = r.Bits(*unlocks, "functions", "functions");
        s.functionTutorials = r.Bits(*unlocks, "functionTutorials", "functionTutorials");
        s.screenTutorials = r.Bits(*unlocks, "screenTutorials", "screenTutorials");
        s.vip = r.Number<std::int32_t>(*unlocks, "vip");
    }
    if (const Json* stages = r.At(root, "stages")) {
        // Stages must have the eight members assigned here, with types that accept what Bits,
        // Stars and Number return; a missing member shows up as a compile error once this template
        // is instantiated. The JSON names differ from the members: "open" fills stageOpen,
        // "groupStars" fills groupStar.
        s.stages.stageOpen = r.Bits(*stages, "open", "open");
        s.stages.stageStar = r.Stars(*stages, "stars");
        s.stages.stageSpecial = r.Bits(*stages, "special", "special");
        s.stages.groupOpen = r.Bits(*stages, "groupOpen", "groupOpen");
        s.stages.groupStar = r.Stars(*stages, "groupStars");
        s.stages.groupSpecial = r.Bits(*stages, "groupSpecial", "groupSpecial");
        s.stages.maxDaily = r.Number<std::int32_t>(*stages, "maxDaily");
        s.stages.dailyCompleted = r.Number<std::int32_t>(*stages, "dailyCompleted");
    }
    if (const Json* payStore = r.At(root, "payStore")) {
        s.storePoints = r.Number<std::int32_t>(*payStore, "storePoints");
        s.freePoints = r.Number<std::int32_t>(*payStore, "freePoints");
        if (const Json* firstPay = r.At(*payStore, "firstPay")) {
            // The type is tested before the conversion, so a number such as 1 is not taken as
            // true: firstPay keeps its value and a fault is set. value_or keeps a fault recorded
            // earlier, so the first message is the one that survives.
            if (firstPay->is_boolean())
                s.firstPay = firstPay->get<bool>();
            else
                r.fault = r.fault.value_or("\"firstPay\" is not true or false");
        }
        // Still read after a bad "firstPay", since that fault does not end the function.
        s.onSale = r.Bits(*payStore, "onSale", "onSale");
    }
}

} // namespace game
