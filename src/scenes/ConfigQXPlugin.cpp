/*
 * Turns the account plug-in's JSON settings into a typed object, all or nothing. FromResource
 * finds the built-in file and hands its text to Parse, which reads the fields through one
 * JsonFieldReader and looks at that reader's fault flag once, at the end.
 */
#include "scenes/ConfigQXPlugin.h"

#include "core/JsonFieldReader.h"
#include "core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/system/BoundedJson.h"

namespace game {

std::shared_ptr<ConfigQXPlugin> ConfigQXPlugin::Parse(std::string_view json) {
    const nlohmann::json parsedRoot = engine::ParseBoundedJson(json);
    const nlohmann::json* root = parsedRoot.is_discarded() ? nullptr : &parsedRoot;
    if (!root) return nullptr;
    JsonFieldReader reader;
    const nlohmann::json* conf = reader.At(*root, "_qxPlugin");
    if (!conf) return nullptr;
    auto config = std::make_shared<ConfigQXPlugin>();
    QXPluginConf& plugin = config->_qxPlugin;
    plugin._gameID = reader.Number<int>(*conf, "_gameID");
    plugin._clientID = reader.Text(*conf, "_clientID");
    plugin._secret = reader.Text(*conf, "_secret");
    plugin._testMode = reader.Flag(*conf, "_testMode");
    plugin._mycard = reader.Number<int>(*conf, "_mycard");
    reader.Objects(*conf, "_defines", [&](const nlohmann::json& item) {
        plugin._defines.push_back(
            {reader.Text(item, "Key"), reader.Text(item, "ValueReal"), reader.Text(item, "ValueTest")});
    });
    // One check covers the reads above, so a new field has to be read before this line for its
    // fault to count.
    if (reader.fault) return nullptr;
    return config;
}

std::shared_ptr<ConfigQXPlugin> ConfigQXPlugin::FromResource() {
    const std::string file = std::string(CONFIG_RESOURCE_PATH) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    // A missing file gives none without a log line; one that exists but cannot be loaded or parsed
    // is reported as an error below.
    if (!store.Exists(file)) return nullptr;
    engine::ResourceData data = store.Load(file);
    std::shared_ptr<ConfigQXPlugin> config = data ? Parse(data.Text()) : nullptr;
    if (!config) Log::Error("the account plug-in's configuration {0} cannot be read", file);
    return config;
}

} // namespace game
