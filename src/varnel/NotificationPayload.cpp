#include "varnel/NotificationPayload.h"

#include "core/JsonFieldReader.h"

namespace varnel {

std::optional<NotificationPayload> NotificationPayload::Read(const nlohmann::json& reply, game::JsonFieldReader& reader) {
    NotificationPayload payload;
    const nlohmann::json* body = reader.At(reply, "payload");
    if (body == nullptr || !body->is_object()) {
        reader.Fail("\"payload\" is not an object");
        return std::nullopt;
    }
    payload.isMaintenance = reader.Flag(*body, "maintenance");
    payload.isForceUpdate = reader.Flag(*body, "forceUpdate");
    payload.isWhiteListUser = reader.Flag(*body, "whiteList");
    const nlohmann::json* app = reader.At(*body, "app");
    if (app != nullptr && !app->is_object()) reader.Fail("\"app\" is not an object");
    if (reader.fault) return std::nullopt;
    payload.appInfo.marketLink = reader.Text(*app, "marketLink");
    const nlohmann::json* extras = reader.At(*app, "extras");
    if (extras != nullptr && !extras->is_object()) reader.Fail("\"extras\" is not an object");
    if (reader.fault) return std::nullopt;
    for (const auto& [name, value] : extras->items()) {
        if (!value.is_string()) {
            reader.Fail("an extra is not a text");
            return std::nullopt;
        }
        payload.appInfo.extras[name] = value.get<std::string>();
    }
    reader.Objects(*body, "notices", [&](const nlohmann::json& item) {
        NotificationInfo info;
        info.type = reader.Number<int>(item, "type");
        info.title = reader.Text(item, "title");
        if (item.contains("contentUrl")) info.contentUrl = reader.Text(item, "contentUrl");
        if (info.type < 0 || info.type > 4) reader.Fail("a notice type is out of range");
        payload.notices.push_back(std::move(info));
    });
    if (reader.fault) return std::nullopt;
    return payload;
}

std::optional<NotificationPayload> NotificationPayload::FromReply(const nlohmann::json* reply, const Error* failure,
                                                                Error& error) {
    if (failure) {
        error = *failure;
        return std::nullopt;
    }
    game::JsonFieldReader reader;
    std::optional<NotificationPayload> payload = reply ? Read(*reply, reader) : std::nullopt;
    if (!payload) error = Error(Error::BadReplyError, reader.fault.value_or("no reply"));
    return payload;
}

} // namespace varnel
