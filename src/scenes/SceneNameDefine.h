#pragma once

#include <string_view>

namespace game {

// The names every scene switch uses. Main scenes are engine scenes; sub scenes
// are parts of the lobby. Names without a scene behind them ("demoreel",
// "journey", "msgbox", "reward", "tutorial") are kept because callers pass
// them; a switch to one of them is ignored as an unknown name.
struct SceneNameDefine {
    static constexpr std::string_view MAIN_SCENE_INIT = "init";
    static constexpr std::string_view MAIN_SCENE_LOGIN = "login";
    static constexpr std::string_view MAIN_SCENE_PRELOGIN = "prelogin";
    static constexpr std::string_view MAIN_SCENE_LOBBY = "lobby";
    static constexpr std::string_view MAIN_SCENE_TEMP = "temp";
    static constexpr std::string_view MAIN_SCENE_DEMOREEL = "demoreel";
    static constexpr std::string_view MAIN_SCENE_BATTLE = "battle";

    static constexpr std::string_view SUB_SCENE_HOME = "home";
    static constexpr std::string_view SUB_SCENE_EQUIP_RUNE = "equip_rune";
    static constexpr std::string_view SUB_SCENE_EQUIP_WEAPON = "equip_weapon";
    static constexpr std::string_view SUB_SCENE_JOURNEY = "journey";
    static constexpr std::string_view SUB_SCENE_WEAPON = "weapon";
    static constexpr std::string_view SUB_SCENE_HERO = "hero";
    static constexpr std::string_view SUB_SCENE_GUILD = "guild";
    static constexpr std::string_view SUB_SCENE_GUILD_LEGEND = "guild_legend";
    static constexpr std::string_view SUB_SCENE_HERO_EQUIP = "heroequip";
    static constexpr std::string_view SUB_SCENE_SHOWVS = "showvs";
    static constexpr std::string_view SUB_SCENE_HEROSTATUS = "herostatus";
    static constexpr std::string_view SUB_SCENE_SHOPCASH = "shopcash";
    static constexpr std::string_view SUB_SCENE_SHOP = "shop";
    static constexpr std::string_view SUB_SCENE_MAIL = "mail";
    static constexpr std::string_view SUB_SCENE_LOGIN_BONUS = "login_bonus";
    static constexpr std::string_view SUB_SCENE_LOTTERY = "lottery";
    static constexpr std::string_view SUB_SCENE_FRIEND = "friend";
    static constexpr std::string_view SUB_SCENE_CONFIG = "config";
    static constexpr std::string_view SUB_SCENE_RUNE = "rune";
    static constexpr std::string_view SUB_SCENE_PLAYERINFO = "playerinfo";
    static constexpr std::string_view SUB_SCENE_ITEMPACK = "itempack";
    static constexpr std::string_view SUB_SCENE_DAILYBONUS = "dailybonus";
    static constexpr std::string_view SUB_SCENE_PVP_EVENT = "pvp_event";
    static constexpr std::string_view SUB_SCENE_MSGBOX = "msgbox";
    static constexpr std::string_view SUB_SCENE_REWARD = "reward";
    static constexpr std::string_view SUB_SCENE_TUTORIAL = "tutorial";
    static constexpr std::string_view SUB_SCENE_NEWS = "news";
};

} // namespace game
