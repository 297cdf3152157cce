/*
 * Sends the account binder's requests over HTTP and turns each reply into a plug-in event. A
 * client method builds the address or form with URLBuilder, and RequestHttpUrlAPI wraps it in an
 * HttpUrlAPI that is handed to the plug-in. Step finishes the request and calls its success or
 * error handler; the success handlers route the JSON by reply id and Raise fires the matching
 * event. URLBuilder keeps its address and form between calls, so each use has to begin with Init.
 */
#include "scenes/QXLoginAccBinder.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneServices.h"

#include <array>

namespace game {

namespace {

constexpr std::array<char, 16> HexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// Writes one byte as "%" and two upper-case hex digits: for 0x2F the shift gives 2 and the mask
// gives F, so "%2F".
void AppendPercent(std::string& out, unsigned char byte) {
    out.push_back('%');
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 0xF]);
}

// Compares the ASCII ranges directly, so the result does not depend on the locale as that of
// std::isalnum does.
bool IsAlnum(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::string JsonText(const nlohmann::ordered_json& value) {
    // Texts of the caller may hold any bytes: broken UTF-8 is replaced, never thrown on.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// ---- define table ---------------------------------------------------------

std::map<std::string, QXPluginDefine::QXPluginDefineEntity>& QXPluginDefine::Table() {
    static std::map<std::string, QXPluginDefineEntity> table;
    return table;
}

// Looks a key up, importing the built-in entries on first use. An unknown key gives an empty text.
// The test or real value is picked at each call, so a change of TestMode counts at once.
std::string QXPluginDefine::Define(const std::string& key) {
    if (!inited_) ImportDefine();
    const auto found = Table().find(key);
    if (found == Table().end()) return std::string();
    return QXPlugin::TestMode ? found->second.ValueTest : found->second.ValueReal;
}

void QXPluginDefine::ImportDefine() {
    Init();
    inited_ = true;
}

void QXPluginDefine::Init() { AddDefnie("GameName", "vyrorvo"); }

void QXPluginDefine::AddDefnie(const std::string& key, const std::string& valueReal, const std::string& valueTest) {
    Table()[key] = QXPluginDefineEntity{key, valueReal, valueTest};
}

// The flag has to fall with the table; otherwise the next Define would search an empty table
// without importing again.
void QXPluginDefine::Reset() {
    Table().clear();
    inited_ = false;
}

// ---- URL and form ---------------------------------------------------------

std::string HttpForm::Encoded() const {
    std::string body;
    for (const auto& [key, value] : fields) {
        // The body is no longer empty after the first field, since "=" is written even for an
        // empty key and value.
        if (!body.empty()) body.push_back('&');
        body += URLBuilder::FormEncode(key);
        body.push_back('=');
        body += URLBuilder::FormEncode(value);
    }
    return body;
}

void URLBuilder::Init(const std::string& url) {
    URL = url;
    _paramNum = 0;
    // A fresh form keeps the fields and headers of the previous request out of the next one.
    postParam = HttpForm{};
}

// Appends the pair as it stands, so the value must already be encoded. The separator depends on
// the count, not on the address text: after Init("u"), k=1 and p=2 give "u?k=1&p=2". An address
// given to Init should therefore bring no query of its own.
void URLBuilder::AddParam(const std::string& key, const std::string& value) {
    URL += _paramNum == 0 ? "?" : "&";
    URL += key;
    URL += "=";
    URL += value;
    ++_paramNum;
}

void URLBuilder::AddParamEscape(const std::string& key, const std::string& value) { AddParam(key, FormEncode(value)); }

void URLBuilder::AddPostParam(const std::string& key, const std::string& value) {
    // Kept raw, as Encoded escapes the fields when the request starts. A repeated key adds a
    // second field, whereas a repeated header replaces the first.
    if (postParam) postParam->fields.emplace_back(key, value);
}

void URLBuilder::AddHeader(const std::string& key, const std::string& value) {
    if (postParam) postParam->headers[key] = value;
}

// Encodes byte by byte for a form or a query value: "a b&" becomes "a+b%26", and a two-byte UTF-8
// character becomes two escapes.
std::string URLBuilder::FormEncode(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out.push_back(ch);
        else if (c == ' ') out.push_back('+');
        else AppendPercent(out, c);
    }
    return out;
}

std::string URLBuilder::EscapeUriString(std::string_view url) {
    // The delimiters are kept so that a whole address retains its structure. "%" is not among
    // them, so an already escaped "%20" would become "%2520".
    static constexpr std::string_view Kept = "-_.~:/?#[]@!$&'()*+,;=";
    std::string out;
    out.reserve(url.size());
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAlnum(c) || Kept.find(ch) != std::string_view::npos) out.push_back(ch);
        else AppendPercent(out, c);
    }
    return out;
}

// ---- one request ----------------------------------------------------------

HttpUrlAPI::HttpUrlAPI(std::string url, RequestHttpUrlApiEvent onSuccess, RequestHttpUrlApiEvent onError)
    : _url(std::move(url)), _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

HttpUrlAPI::HttpUrlAPI(std::string url, HttpForm form, RequestHttpUrlApiEvent onSuccess,
                       RequestHttpUrlApiEvent onError)
    : _url(std::move(url)), _form(std::move(form)), _onSuccess(std::move(onSuccess)), _onError(std::move(onError)) {}

// Starts the request and gives the plug-in a share in this object, which must itself be owned by a
// shared_ptr for shared_from_this to work. An empty address fails at once, so the error handler
// can run before this call returns.
void HttpUrlAPI::Run(QXPlugin& plugin) {
    if (_url.empty()) {
        Finish(false, "invalid url", nullptr);
        return;
    }
    std::vector<std::string> headers;
    if (_form) {
        for (const auto& [name, value] : _form->headers) headers.push_back(name + ": " + value);
        request_ = engine::WebRequest::PostForm(_url, _form->Encoded(), this, headers);
    } else {
        request_ = engine::WebRequest::Get(_url, this, headers);
    }
    plugin.RunRequest(shared_from_this());
}

bool HttpUrlAPI::ReceiveData(std::span<const std::uint8_t> block) {
    // Measured before appending: a reply of exactly MaxReplyBytes passes, and a block that would
    // exceed it is dropped whole. The flag tells Step the reason later.
    if (body_.size() + block.size() > MaxReplyBytes) {
        tooLarge_ = true;
        return false;
    }
    body_.append(reinterpret_cast<const char*>(block.data()), block.size());
    return true;
}

// Returns true once the request is over. Further calls are allowed, as finished_ keeps the
// handlers from running twice.
bool HttpUrlAPI::Step() {
    if (finished_) return true;
    if (!request_ || !request_->isDone()) return false;
    std::string error;
    // Size comes first, so that a refused block is reported as too large whatever error the
    // request itself shows.
    if (tooLarge_) error = "the reply is larger than " + std::to_string(MaxReplyBytes) + " bytes";
    else if (request_->isNetworkError()) error = request_->error();
    // Only a 200 answer holds the reply: a redirect's or a partial answer's
    // body is not it.
    else if (!request_->hasBody()) error = "HTTP status " + std::to_string(request_->responseCode());
    if (!error.empty()) {
        if (QXPlugin::DebugMsg) Log::Error("Login failed : {0}", error);
        Finish(false, "Login failed : " + error, nullptr);
        return true;
    }
    std::optional<nlohmann::json> reply = ParseBinderBody(std::move(body_), error);
    // The handler gets a pointer to this local reply, valid only during the call; a handler that
    // needs the data later has to copy it.
    if (!reply) Finish(false, error, nullptr);
    else Finish(true, std::string(), &*reply);
    return true;
}

void HttpUrlAPI::Abort() {
    // Set so that a later Step ends at once and calls neither handler.
    finished_ = true;
    if (request_) request_->Abort();
}

void HttpUrlAPI::Finish(bool success, const std::string& msg, const nlohmann::json* reply) {
    // Set before the handler runs, so that a Step made from inside it cannot deliver the result
    // again.
    finished_ = true;
    const RequestHttpUrlApiEvent& handler = success ? _onSuccess : _onError;
    if (handler) handler(msg, reply);
}

// ---- clients --------------------------------------------------------------

void QXLoginBase::RequestHttpUrlAPI(const std::string& url, HttpForm form, HttpUrlAPI::RequestHttpUrlApiEvent onSuccess,
                                    HttpUrlAPI::RequestHttpUrlApiEvent onError) {
    // Without an error handler of its own, a request reports failures through the plug-in's
    // OnError. The lambda holds this, so the client must outlive the request.
    if (!onError) onError = [this](const std::string& msg, const nlohmann::json* json) { OnError_API_ALL(msg, json); };
    std::make_shared<HttpUrlAPI>(url, std::move(form), std::move(onSuccess), std::move(onError))->Run(*_QXPlugin);
}

void QXLoginBase::RequestHttpUrlAPI(const std::string& url, HttpUrlAPI::RequestHttpUrlApiEvent onSuccess,
                                    HttpUrlAPI::RequestHttpUrlApiEvent onError) {
    if (!onError) onError = [this](const std::string& msg, const nlohmann::json* json) { OnError_API_ALL(msg, json); };
    std::make_shared<HttpUrlAPI>(url, std::move(onSuccess), std::move(onError))->Run(*_QXPlugin);
}

void QXLoginBase::OnError_API_ALL(const std::string& msg, const nlohmann::json* jsonData) {
    _QXPlugin->OnError.Invoke(msg, jsonData);
}

void QXLoginBase::Raise(const BinderOutcome& outcome) {
    // Borrowed from the outcome and therefore valid only while the event is being raised; null for
    // failures that carry no reply.
    const nlohmann::json* reply = outcome.reply ? &*outcome.reply : nullptr;
    switch (outcome.event) {
    case BinderOutcome::Event::Success: _QXPlugin->OnSuccess.Invoke(outcome.msg, reply); break;
    case BinderOutcome::Event::Error: _QXPlugin->OnError.Invoke(outcome.msg, reply); break;
    case BinderOutcome::Event::NeedUpdate: _QXPlugin->OnNeedUpdate.Invoke(outcome.msg, reply); break;
    case BinderOutcome::Event::Maintenance: _QXPlugin->OnMaintenance.Invoke(outcome.msg, reply); break;
    }
}

std::string QXLogin_AccBinder::GetGuestDeviceToken() { return ClientPrefs::GuestDeviceToken(); }

std::string QXLogin_AccBinder::TokenLoginParameter(int tokenType, const std::string& token, const BinderArgs& args) {
    nlohmann::ordered_json p;
    p["0"] = token;
    p["1"] = tokenType;
    p["2"] = QXPluginDefine::Define("GameName");
    // Encoded here and again with the whole field by HttpForm::Encoded: an "&" stands as "%26" in
    // the JSON and travels as "%2526".
    for (const auto& [key, value] : args) p[key] = URLBuilder::FormEncode(value);
    return JsonText(p);
}

void QXLogin_AccBinder::UseTokenLogin(int tokenType, const std::string& token, const BinderArgs& args) {
    SceneServices::Global().ShowLoadingRabbit(std::string());
    if (QXPlugin::DebugMsg) Log::Info("QXLogin_AccBinder: token login of type {0} starts", tokenType);
    URLBuilder::Init(QXPluginDefine::Define("ACC_BINDER_API_PATH"));
    URLBuilder::AddPostParam("k", std::to_string(SERVICE_LOGIN_USE_TOKEN));
    URLBuilder::AddPostParam("p", TokenLoginParameter(tokenType, token, args));
    // An unset endpoint stays empty, so that the request fails as "invalid url".
    const std::string url = URLBuilder::URL.empty() ? std::string() : URLBuilder::escapeURL();
    // The form is passed by value, so a later Init does not change a request already started.
    RequestHttpUrlAPI(url, *URLBuilder::postParam, [this](const std::string& msg, const nlohmann::json* json) {
        OnSuccess_UseTokenLogin(msg, json);
    });
}

std::string QXLogin_AccBinder::GetRequestUrl(int api, nlohmann::ordered_json p, const BinderArgs& args) {
    // The {} that AskingApkVersion passes arrives as JSON null; as an object it gives "{}" even
    // without arguments.
    if (!p.is_object()) p = nlohmann::ordered_json::object();
    // Written last, so an argument named like one of the numbered keys replaces that entry.
    for (const auto& [key, value] : args) p[key] = value;
    // The JSON text goes form-URL-encoded into the query, so that an "&",
    // "#" or "+" in a value cannot cut or change it; the binder decodes the
    // query to the very same text.
    URLBuilder::Init(URLBuilder::EscapeUriString(QXPluginDefine::Define("ACC_BINDER_API_PATH")));
    URLBuilder::AddParam("k", api);
    URLBuilder::AddParamEscape("p", JsonText(p));
    return URLBuilder::URL;
}

void QXLogin_AccBinder::AskingApkVersion(const BinderArgs& args) {
    RequestHttpUrlAPI(GetRequestUrl(SERVICE_ASKING_APK_VERSION, {}, args),
                      [this](const std::string& msg, const nlohmann::json* json) { OnSuccess_AskingApkVersion(msg, json); });
}

void QXLogin_AccBinder::RunBindFB(const std::string& llAccount, const std::string& accessToken, const BinderArgs& args) {
    nlohmann::ordered_json p;
    p["0"] = llAccount;
    p["1"] = accessToken;
    p["2"] = 1;
    p["3"] = QXPluginDefine::Define("GameName");
    RequestHttpUrlAPI(GetRequestUrl(SERVICE_BIND_ACCOUNT_BY_TOKEN, std::move(p), args),
                      [this](const std::string& msg, const nlohmann::json* json) { OnSuccess_BindSocialAccount(msg, json); });
}

void QXLogin_AccBinder::RunBindGameIDInCustomID(const std::string& llAccount, const BinderArgs& args) {
    nlohmann::ordered_json p;
    p["0"] = llAccount;
    p["1"] = QXPlugin::CustomBindKey;
    p["2"] = 3;
    p["3"] = QXPluginDefine::Define("GameName");
    RequestHttpUrlAPI(GetRequestUrl(SERVICE_BIND_ACCOUNT_BY_TOKEN, std::move(p), args),
                      [this](const std::string& msg, const nlohmann::json* json) { OnSuccess_BindSocialAccount(msg, json); });
}

void QXLogin_AccBinder::OnSuccess_UseTokenLogin(const std::string&, const nlohmann::json* jsonData) {
    if (jsonData == nullptr) return;
    BinderOutcome outcome = RouteBinderReply(*jsonData, SERVICE_LOGIN_USE_TOKEN_REPLY);
    if (outcome.event == BinderOutcome::Event::Success) {
        // An outcome is a success only after the reply id matched, and the reply is filled in then
        // too, so it can be dereferenced here.
        const auto token = outcome.reply->find("DeviceToken");
        // A missing, empty or non-text token leaves the stored one as it is.
        if (token != outcome.reply->end() && token->is_string() && !token->get<std::string>().empty()) {
            ClientPrefs::SetGuestDeviceToken(token->get<std::string>());
            if (QXPlugin::DebugMsg) Log::Info("QXLogin_AccBinder: the guest device token was updated");
        }
    }
    // Raised after the token is stored, so that listeners of the event already find the new one in
    // the preferences.
    Raise(outcome);
}

void QXLogin_AccBinder::OnSuccess_AskingApkVersion(const std::string&, const nlohmann::json* jsonData) {
    if (jsonData == nullptr) return;
    Raise(RouteBinderReply(*jsonData, SERVICE_ASKING_APK_VERSION_REPLY));
}

// Both bind requests end here, since they call the same service and expect the same reply id.
// Another id is raised as an error with the text "replyID error".
void QXLogin_AccBinder::OnSuccess_BindSocialAccount(const std::string&, const nlohmann::json* jsonData) {
    if (jsonData == nullptr) return;
    Raise(RouteBinderReply(*jsonData, SERVICE_BIND_ACCOUNT_BY_TOKEN_REPLY));
}

} // namespace game
