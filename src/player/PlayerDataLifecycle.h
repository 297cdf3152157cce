#pragma once

// The two moments at which the player data managers are brought back in
// line, each calling the managers in a fixed order; a manager added later
// takes its place in that order here.
namespace game::PlayerData {

// After each load of the design data in the client's language: the
// design-backed records re-read their rows.
//   stages, weapons, runes, heroes, notices, gacha, shop, pay store, challenges
void Reload();

// When the login starts (and between tests): the player's part of the
// records is forgotten, so nothing of a previous account survives.
//   runes, weapons, summon skills, heroes, unlocks, mail, activities, friends
void Clear();

// Ties the player data to the application: Reload to every design load,
// Clear to the switch to the login scene; the return to login (through
// "temp") destroys the profile and the match, so that the next login starts
// from fresh ones. The end of the synchronisation of client values stamps
// the profile's SyncData module and lets the heroes take their automatic
// loadout; the settings list the heroes' stored loadouts; paid revives read
// the player data.
void Install();
void Uninstall();

} // namespace game::PlayerData
