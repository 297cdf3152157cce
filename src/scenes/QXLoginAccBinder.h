#pragma once

#include "engine/web/WebRequest.h"
#include "scenes/QXBinderReply.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class QXPlugin;

// Arguments of a binder call, in the order the caller added them: they go
// into the request's JSON in that order.
using BinderArgs = std::vector<std::pair<std::string, std::string>>;

// The account plug-in's define table: a real and a test value per key; the
// test value is in force while QXPlugin::TestMode is on.
class QXPluginDefine {
public:
    struct QXPluginDefineEntity {
        std::string Key;
        std::string ValueReal;
        std::string ValueTest;
    };

    // The value in force for the key; empty for a key that is not in the table.
    static std::string Define(const std::string& key);
    // Loads the built-in values: "GameName" goes back to "vyrorvo", the
    // endpoint set at run time stays.
    static void ImportDefine();
    static void AddDefnie(const std::string& key, const std::string& value) { AddDefnie(key, value, value); }
    static void AddDefnie(const std::string& key, const std::string& valueReal, const std::string& valueTest);
    static std::size_t defineNum() { return Table().size(); }
    // Empties the table (tests).
    static void Reset();

private:
    static void Init();
    static std::map<std::string, QXPluginDefineEntity>& Table();
    static inline bool inited_ = false;
};

// A form of a request: its fields in order and its headers.
struct HttpForm {
    BinderArgs fields;
    std::map<std::string, std::string> headers;
    // "key=value&..." with both sides form-URL-encoded.
    std::string Encoded() const;
};

// The one process-wide URL and form builder, used for one request at a time.
class URLBuilder {
public:
    static inline std::string URL;
    static inline int _paramNum = 0;
    static inline std::optional<HttpForm> postParam;

    static void Init(const std::string& url);
    // Appends "?" or "&", the key, "=" and the value as it stands.
    static void AddParam(const std::string& key, const std::string& value);
    static void AddParam(const std::string& key, long long value) { AddParam(key, std::to_string(value)); }
    // As AddParam with the value form-URL-encoded.
    static void AddParamEscape(const std::string& key, const std::string& value);
    static void AddParamEscape(const std::string& key, long long value) { AddParamEscape(key, std::to_string(value)); }
    static void AddPostParam(const std::string& key, const std::string& value);
    static void AddHeader(const std::string& key, const std::string& value);
    // URL escaped as a URI string (see EscapeUriString).
    static std::string escapeURL() { return EscapeUriString(URL); }

    // Form-URL-encoding of the UTF-8 bytes: letters, digits and "-_.~" stay,
    // a space becomes "+", every other byte %XX.
    static std::string FormEncode(std::string_view value);
    // Bytes outside the URI's reserved and unreserved characters (braces,
    // double quotes, spaces, "%", non-ASCII bytes) become %XX; ? & = / : stay.
    static std::string EscapeUriString(std::string_view url);
};

// One request to the binder: a GET, or a POST of its form. The owner steps
// it once per frame until its one result: onSuccess with the reply object,
// or onError with a text and no reply.
class HttpUrlAPI final : public engine::DownloadHandler, public std::enable_shared_from_this<HttpUrlAPI> {
public:
    using RequestHttpUrlApiEvent = std::function<void(const std::string& msg, const nlohmann::json* jsonData)>;
    // A reply body larger than this is refused: the binder's replies are a few hundred bytes.
    static constexpr std::size_t MaxReplyBytes = 1 << 20;

    HttpUrlAPI(std::string url, RequestHttpUrlApiEvent onSuccess, RequestHttpUrlApiEvent onError);
    HttpUrlAPI(std::string url, HttpForm form, RequestHttpUrlApiEvent onSuccess, RequestHttpUrlApiEvent onError);

    // Starts the request task on the plug-in; an empty address fails at once.
    void Run(QXPlugin& plugin);
    // One frame of the task; true once its result was raised.
    bool Step();
    // Stops the transfer without a result (the owner goes away).
    void Abort();

    bool ReceiveData(std::span<const std::uint8_t> block) override;

private:
    void Finish(bool success, const std::string& msg, const nlohmann::json* reply);

    std::string _url;
    std::optional<HttpForm> _form;
    RequestHttpUrlApiEvent _onSuccess;
    RequestHttpUrlApiEvent _onError;
    std::shared_ptr<engine::WebRequest> request_;
    std::string body_;
    bool tooLarge_ = false;
    bool finished_ = false;
};

// The base of the binder's API clients: requests run on the owning plug-in,
// failures of the request itself reach the plug-in's OnError.
class QXLoginBase {
public:
    explicit QXLoginBase(QXPlugin& plugin) : _QXPlugin(&plugin) {}
    virtual ~QXLoginBase() = default;

    void RequestHttpUrlAPI(const std::string& url, HttpForm form, HttpUrlAPI::RequestHttpUrlApiEvent onSuccess,
                           HttpUrlAPI::RequestHttpUrlApiEvent onError = nullptr);
    void RequestHttpUrlAPI(const std::string& url, HttpUrlAPI::RequestHttpUrlApiEvent onSuccess,
                           HttpUrlAPI::RequestHttpUrlApiEvent onError = nullptr);
    void OnError_API_ALL(const std::string& msg, const nlohmann::json* jsonData);

protected:
    // Raises the outcome on the plug-in's event.
    void Raise(const BinderOutcome& outcome);
    QXPlugin* _QXPlugin;
};

// The login client of the binder: the token login (API 8, a form POST) and
// the version question (API 10, a GET).
class QXLogin_AccBinder final : public QXLoginBase {
public:
    static constexpr int LOGIN_DEVICE_TYPE_ALL = 0;
    static constexpr int LOGIN_DEVICE_TYPE_PC = 1000;
    static constexpr int LOGIN_DEVICE_TYPE_ANDROID = 2000;
    static constexpr int LOGIN_DEVICE_TYPE_IOS = 3000;

    enum eQXLoginProtocol : int {
        SERVICE_LOGIN_USE_TOKEN = 8,
        SERVICE_LOGIN_USE_TOKEN_REPLY = 9,
        SERVICE_ASKING_APK_VERSION = 10,
        SERVICE_ASKING_APK_VERSION_REPLY = 11,
        SERVICE_ASKING_PUSH_NOTIFICATION = 12,
        SERVICE_ASKING_PUSH_NOTIFICATION_REPLY = 13,
        SERVICE_IN_APP_BILLING = 14,
        SERVICE_IN_APP_BILLING_REPLY = 15,
        SERVICE_BIND_ACCOUNT_BY_TOKEN = 210,
        SERVICE_BIND_ACCOUNT_BY_TOKEN_REPLY = 211,
        SERVICE_STEAM_API = 300,
        SERVICE_STEAM_API_REPLY = 301,
        SERVICE_ORVO_API = 302,
        SERVICE_ORVO_API_REPLY = 303,
    };

    using QXLoginBase::QXLoginBase;

    static int GetLoginDeviceID() { return LOGIN_DEVICE_TYPE_ANDROID; }
    static std::string GetGuestDeviceToken();

    void UseTokenLogin(int tokenType, const std::string& token, const BinderArgs& args);
    void AskingApkVersion(const BinderArgs& args);
    // Binds the game account to a social account (bind type 1) or to a
    // custom account (bind type 3, with the custom-bind key); reply 211.
    void RunBindFB(const std::string& llAccount, const std::string& accessToken, const BinderArgs& args);
    void RunBindGameIDInCustomID(const std::string& llAccount, const BinderArgs& args);

    // The JSON text of a token login's "p": "0" token, "1" type, "2" game
    // name, then the arguments with their values form-URL-encoded.
    static std::string TokenLoginParameter(int tokenType, const std::string& token, const BinderArgs& args);
    // The address of a GET: the endpoint (escaped as a URI) with "k" and "p",
    // the JSON text of the numbered members, then the arguments unescaped;
    // the text itself is form-URL-encoded in the query.
    static std::string GetRequestUrl(int api, nlohmann::ordered_json p, const BinderArgs& args);

private:
    void OnSuccess_UseTokenLogin(const std::string& msg, const nlohmann::json* jsonData);
    void OnSuccess_AskingApkVersion(const std::string& msg, const nlohmann::json* jsonData);
    void OnSuccess_BindSocialAccount(const std::string& msg, const nlohmann::json* jsonData);
};

} // namespace game
