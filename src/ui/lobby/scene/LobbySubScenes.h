#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/SceneBase.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class QXPlugin;

// A page of the lobby: enabled by a switch to its name, it shows its page
// panel (with the switch value, or with none) and then reports itself ready;
// disabled, it hides the panel when it exists. A panel that cannot load is
// not shown, and the switch still completes.
class LobbyPageSubScene : public SceneBase {
public:
    const std::string& PagePanel() const { return panel_; }
    // Hides a panel when it exists.
    static void HidePanel(const std::string& panel);

protected:
    enum class Value { Switch, None };
    LobbyPageSubScene(std::string_view name, std::string_view panel, Value value);

    void OnSceneAwake() override;
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override;
    void OnSceneDisabled() override;
    void OnSceneDestroy() override {}

private:
    std::string name_;
    std::string panel_;
    Value value_;
};

class SubSceneHero final : public LobbyPageSubScene {
public:
    SubSceneHero() : LobbyPageSubScene("hero", "Panel_hero", Value::Switch) {}
};
class SubSceneNews final : public LobbyPageSubScene {
public:
    SubSceneNews() : LobbyPageSubScene("news", "Panel_news", Value::Switch) {}
};
class SubSceneHeroEquip final : public LobbyPageSubScene {
public:
    SubSceneHeroEquip() : LobbyPageSubScene("heroequip", "Panel_hero_equip", Value::Switch) {}
};
class SubSceneHeroStatus final : public LobbyPageSubScene {
public:
    SubSceneHeroStatus() : LobbyPageSubScene("herostatus", "Panel_hero_status", Value::Switch) {}
};
class SubSceneEquipRune final : public LobbyPageSubScene {
public:
    SubSceneEquipRune() : LobbyPageSubScene("equip_rune", "Panel_equip_rune", Value::Switch) {}
};
class SubSceneEquipWeapon final : public LobbyPageSubScene {
public:
    SubSceneEquipWeapon() : LobbyPageSubScene("equip_weapon", "Panel_equip_weapon", Value::Switch) {}
};
class SubSceneWeapon final : public LobbyPageSubScene {
public:
    SubSceneWeapon() : LobbyPageSubScene("weapon", "Panel_weapon", Value::None) {}
};
class SubSceneRune final : public LobbyPageSubScene {
public:
    SubSceneRune() : LobbyPageSubScene("rune", "Panel_rune", Value::None) {}
};
class SubSceneGuild final : public LobbyPageSubScene {
public:
    SubSceneGuild() : LobbyPageSubScene("guild", "Panel_guild", Value::Switch) {}
};
class SubSceneGuildLegend final : public LobbyPageSubScene {
public:
    SubSceneGuildLegend() : LobbyPageSubScene("guild_legend", "Panel_guild_Legend", Value::Switch) {}
};
class SubSceneMail final : public LobbyPageSubScene {
public:
    SubSceneMail() : LobbyPageSubScene("mail", "Panel_mail", Value::None) {}
};
class SubScenePlayerInfo final : public LobbyPageSubScene {
public:
    SubScenePlayerInfo() : LobbyPageSubScene("playerinfo", "Panel_Playerinfo", Value::Switch) {}
};
class SubScenePvpEvent final : public LobbyPageSubScene {
public:
    SubScenePvpEvent() : LobbyPageSubScene("pvp_event", "Panel_pvp_event", Value::None) {}
};
class SubSceneShowVs final : public LobbyPageSubScene {
public:
    SubSceneShowVs() : LobbyPageSubScene("showvs", "Panel_showvs", Value::None) {}
};
class SubSceneLoginBonus final : public LobbyPageSubScene {
public:
    SubSceneLoginBonus() : LobbyPageSubScene("login_bonus", "Panel_login_bonus", Value::None) {}
};
class SubSceneLottery final : public LobbyPageSubScene {
public:
    SubSceneLottery() : LobbyPageSubScene("lottery", "Panel_lottery", Value::None) {}
};

// The friend page also hides the add-friend panel when it is left.
class SubSceneFriend final : public LobbyPageSubScene {
public:
    SubSceneFriend() : LobbyPageSubScene("friend", "Panel_friend", Value::None) {}

protected:
    void OnSceneDisabled() override;
};

// The daily bonus (the switch value is the bonus group): the frame's top
// banner and bottom bar are hidden while it shows.
class SubSceneDailyBonus final : public LobbyPageSubScene {
public:
    SubSceneDailyBonus() : LobbyPageSubScene("dailybonus", "PANEL_daily_bonus", Value::Switch) {}

protected:
    void OnSceneEnabled() override;
};

// The item pack: the lobby's event queue waits while it is open.
class SubSceneItemPack final : public LobbyPageSubScene {
public:
    SubSceneItemPack() : LobbyPageSubScene("itempack", "Panel_item_pack", Value::Switch) {}
    static inline bool ShowItemPack = false;

protected:
    void OnSceneEnabled() override;
    void OnSceneDisabled() override;
};

// The settings page; while it shows, the account binder's results reach
// its handlers.
class SubSceneConfig final : public LobbyPageSubScene {
public:
    static constexpr int BindNoticeReply = 211;
    SubSceneConfig() : LobbyPageSubScene("config", "Panel_config", Value::Switch) {}
    ~SubSceneConfig() override;

    static void OnBindSuccess(const std::string& msg, const nlohmann::json* reply);
    static void OnBindError(const std::string& msg, const nlohmann::json* reply);
    // Adds both handlers to the plug-in's success and error events (once,
    // however often it is called); Disconnect removes them again.
    void ConnectQXPluginEvent();
    void DisconnectQXPluginEvent();
    bool Connected() const;

protected:
    void OnSceneEnabled() override;
    void OnSceneDisabled() override;
    void OnSceneDestroy() override;

private:
    engine::Ref<QXPlugin> plugin_;
    std::uint64_t successId_ = 0;
    std::uint64_t errorId_ = 0;
};

// The shops: the card packs, skills, heroes, skins, the popular page and
// the premium shop with its cash page.
class SubSceneShop final : public SceneBase {
public:
    ~SubSceneShop() override;
    enum class eShopMode { None = 0, Cardpack = 1, Skill = 2, Hero = 3, Skin = 4, Popular = 5, Cash = 6 };
    static constexpr const char* ShopPanel = "Panel_shop";
    static constexpr const char* CashPanel = "Panel_shop_cash";
    static constexpr int MusicShop = 53;
    static constexpr int MusicLobby = 51;
    static constexpr int NotSupportBillingString = 13;

    // The page shown; it outlives the lobby, so the next visit without a value shows it again.
    static inline eShopMode shopMode = eShopMode::None;
    static void SetShopShowType(eShopMode type) { shopMode = type; }
    static void SetShopPanel(eShopMode type);
    // Tells the player that the store cannot bill here, then goes back.
    static Task coNotSupportAppBilling();

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override;
    void OnSceneDisabled() override;
    void OnSceneDestroy() override {}
};

// "shopcash": ready at once, without a page of its own.
class SubSceneShopCash final : public SceneBase {
protected:
    void OnSceneAwake() override;
    void OnSceneStart() override {}
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override { SetProgress(1.0f); }
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

} // namespace game
