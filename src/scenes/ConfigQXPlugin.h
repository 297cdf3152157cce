#pragma once

#include "scenes/QXLoginAccBinder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The platform a configuration is for.
struct PlatformDefine {
    static constexpr const char* Android = "1";
    static constexpr const char* Mycard = "2";
    static constexpr const char* Ios = "3";
};

// The account plug-in's settings as a configuration holds them. The plug-in
// itself takes its values from the define table (QXPluginDefine); the client
// secret is configuration, empty in ours.
class QXPluginConf {
public:
    int GameID() const { return _gameID; }
    const std::string& ClientID() const { return _clientID; }
    const std::string& ClientSecret() const { return _secret; }
    bool TestMode() const { return _testMode; }
    int MyCard() const { return _mycard; }
    const std::vector<QXPluginDefine::QXPluginDefineEntity>& PluginDefines() const { return _defines; }

private:
    friend class ConfigQXPlugin;
    int _gameID = 0;
    std::string _clientID;
    std::string _secret;
    bool _testMode = false;
    int _mycard = 0;
    std::vector<QXPluginDefine::QXPluginDefineEntity> _defines;
};

// The configuration asset "asset/conf/qxplugin" (JSON among the built-in
// resources): {"_qxPlugin": {"_gameID", "_clientID", "_secret", "_testMode",
// "_mycard", "_defines": [{"Key", "ValueReal", "ValueTest"}]}}.
class ConfigQXPlugin {
public:
    static constexpr std::string_view CONFIG_RESOURCE_PATH = "asset/conf/qxplugin";

    const QXPluginConf& qxPlugin() const { return _qxPlugin; }

    // None when the text is not that form (wrong types included).
    static std::shared_ptr<ConfigQXPlugin> Parse(std::string_view json);
    // From the built-in resources; none when it is missing or damaged.
    static std::shared_ptr<ConfigQXPlugin> FromResource();

private:
    QXPluginConf _qxPlugin;
};

} // namespace game
