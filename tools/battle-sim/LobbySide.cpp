/*
 * Builds the player's side of a headless battle: Load reads skills and weapon pages from a JSON
 * file, Chosen joins them with the hero and skin the client settings name, and Place puts the
 * player's units on the board. Place and IsLesson both ask EventsPlaceHeroes first, so a stage
 * whose own events spawn heroes is left alone even if it has a lesson board. That answer comes
 * from the map-event table, which must be loaded beforehand; without it a stage counts as having
 * no such event.
 */
#include "battle-sim/LobbySide.h"

#include "battle/TutorialSetup.h"
#include "core/ClientPrefs.h"
#include "design/GameData.h"
#include "design/MapEventDataPacket.h"
#include "design/StageDataPacket.h"
#include "rules/board/ChessFactory.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace game::sim {

namespace {

using Json = nlohmann::json;

// The map-event action that places the heroes of a team's players.
constexpr int PlaceHeroesAction = 3;
// Where the training stage's set-up puts the player's hero.
const MapVector FirstHeroCell{3, 0};

// Anything but an array gives an empty list, and entries that are not integers are left out while
// the rest keep their order: [5, "x", 7] becomes {5, 7}.
std::vector<int> IdList(const Json& list)
{
    std::vector<int> ids;
    if (!list.is_array())
        return ids;
    for (const Json& id : list) {
        if (id.is_number_integer())
            ids.push_back(id.get<int>());
    }
    return ids;
}

} // namespace

std::optional<LobbySide> LobbySide::Load(const std::filesystem::path& resources, std::string& error)
{
    const std::filesystem::path file = resources / "devserver" / "sample-player.json";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw. A file that
    // did not open leaves the text empty, and the test below reports both cases with one message.
    const Json root = Json::parse(text, nullptr, false);
    if (!in.is_open() || root.is_discarded() || !root.is_object()) {
        error = fmt::format("no sample player to take the lobby's hero from at {0}", file.string());
        return std::nullopt;
    }
    LobbySide side;
    side.skills = IdList(root.value("skills", Json::array()));
    const Json heroes = root.value("heroes", Json::object());
    for (const Json& hero : heroes.value("owned", Json::array())) {
        // A hero without an id is filed under 0, and when an id is repeated the later page
        // replaces the earlier one.
        if (hero.is_object())
            side.weaponPages[hero.value("id", 0)] = IdList(hero.value("weaponPage", Json::array()));
    }
    return side;
}

LobbySide::Hero LobbySide::Chosen() const
{
    // A fresh client's lobby shows the hero of its settings' default first.
    Hero hero;
    hero.heroID = ClientPrefs::LastUseHeroID();
    hero.skinIndex = ClientPrefs::LastUseHeroSkinIndex();
    hero.skills = skills;
    // A hero with no page in the file keeps an empty weapon list; the skills are the same for
    // whichever hero is chosen.
    if (const auto page = weaponPages.find(hero.heroID); page != weaponPages.end())
        hero.weapons = page->second;
    return hero;
}

bool SideOutsideEvents::EventsPlaceHeroes(const StageGameData& stage)
{
    const MapEventDataPacket* events = MapEventDataPacket::Instance();
    if (!events || stage.event_group <= 0)
        return false;
    for (const MapEventGameData* event : events->GetMapEvent(stage.event_group, stage.event_difficulty)) {
        if (event && event->action_type == PlaceHeroesAction)
            return true;
    }
    return false;
}

bool SideOutsideEvents::IsLesson(const StageGameData& stage)
{
    return !EventsPlaceHeroes(stage) && TutorialSetup::HasLessonBoard(stage.id);
}

int SideOutsideEvents::LessonPlayerTeam(const StageGameData& stage)
{
    constexpr int FirstLesson = 61;
    return stage.id == FirstLesson ? 1 : 2;
}

void SideOutsideEvents::Place(const StageGameData& stage, const MatchPlayerView& player, BattlePlayer* owner,
                              ChessFactory& board)
{
    if (EventsPlaceHeroes(stage))
        return;
    if (TutorialSetup::HasLessonBoard(stage.id)) {
        TutorialSetup::loadTutorialHero(stage.id, board);
        return;
    }
    // Only the first hero of the player is placed, and an empty skin list means skin 0.
    if (!player.HeroID.empty() && player.HeroID.front() > 0)
        board.PreloadPlayerObject(player.HeroID.front(), player.SkinIndex.empty() ? 0 : player.SkinIndex.front(),
                                  FirstHeroCell, owner);
}

} // namespace game::sim
