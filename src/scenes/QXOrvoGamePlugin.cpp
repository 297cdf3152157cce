#include "scenes/QXOrvoGamePlugin.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/platform/ExternalUrl.h"
#include "engine/system/BoundedJson.h"
#include "scenes/IPreloginPanel.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneServices.h"
#include "varnel/AuthManager.h"
#include "varnel/OCNoticeService.h"
#include "varnel/ServiceChannel.h"
#include "varnel/ServiceManager.h"
#include "varnel/SpriglyService.h"
#include "varnel/VarnelSDK.h"

#include <algorithm>

namespace game {

namespace {

IPreloginPanel*& RegisteredPanel() {
    static IPreloginPanel* panel = nullptr;
    return panel;
}

// The texts of the configuration's LAN hosts, trimmed, empty ones dropped.
std::vector<std::string> LanHosts(const std::array<std::string, 2>& hosts) {
    std::vector<std::string> out;
    for (const std::string& host : hosts) {
        const auto first = host.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) continue;
        const auto last = host.find_last_not_of(" \t\r\n");
        out.push_back(host.substr(first, last - first + 1));
    }
    return out;
}

} // namespace

std::string QXOrvoGamePlugin::StateName(eOrvoPluginState state) {
    switch (state) {
    case QXOrvoGamePlugin::eOrvoPluginState::None: return "None";
    case QXOrvoGamePlugin::eOrvoPluginState::Fail: return "Fail";
    case QXOrvoGamePlugin::eOrvoPluginState::Setup: return "Setup";
    case QXOrvoGamePlugin::eOrvoPluginState::Init: return "Init";
    case QXOrvoGamePlugin::eOrvoPluginState::Login: return "Login";
    case QXOrvoGamePlugin::eOrvoPluginState::Game: return "Game";
    }
    return "Unknown";
}

IPreloginPanel* IPreloginPanel::Current() { return RegisteredPanel(); }
void IPreloginPanel::Register(IPreloginPanel* panel) { RegisteredPanel() = panel; }
void IPreloginPanel::Unregister(IPreloginPanel* panel) {
    if (RegisteredPanel() == panel) RegisteredPanel() = nullptr;
}

void QXOrvoGamePlugin::InstallHooks(Hooks hooks) { hooks_ = std::move(hooks); }

bool QXOrvoGamePlugin::OpenUrl(const std::string& url)
{
    if (hooks_.openUrl) return hooks_.openUrl(url);
    return engine::ExternalUrl::Open(url);
}

Task QXOrvoGamePlugin::coOpenStoreLink()
{
    const std::string link = AppMarketLink();
    if (OpenUrl(link)) co_return;
    Log::Warn("QXOrvoGamePlugin: the update's store link {0} cannot be opened", link.substr(0, 200));
    co_yield coNoticeBox(GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, UnusableStoreLinkString), std::string());
}

void QXOrvoGamePlugin::ResetStatics() {
    curOrvoState = eOrvoPluginState::Setup;
    nErrorCode = 0;
    noticeIsMaintenance = true;
    noticeIsForceUpdate = true;
    noticeAppMarketLink.clear();
    noticeAppExtraInfos.clear();
    noticeUpdateInfos.clear();
    noticeSystemInfos.clear();
    noticePageInfos.clear();
    ownerProviderId = AuthProviderNone;
    ownerProviderKey.clear();
    ownerUserKey.clear();
    ownerDisplayName.clear();
    ownerPictureUrl.clear();
    inviteFriendsList.clear();
    gameFriendsUserKeyList.clear();
    isNeedCheckUpdate = true;
    isNeedCheckLogin = false;
    isNoticeUpdateShowed = false;
    isWhiteListShowed = false;
    isNoticeStartupOnly = true;
    timeCheckLogin = QXTimeCost();
    isUserInfoUpdate = false;
    isNeedSendUserInfo = true;
    nServerId = 0;
    guestResetAnswer_ = nullptr;
    migrationAnswer_ = nullptr;
    identityChanged_ = false;
    isSpriglyStarted_ = false;
    spriglyEventDirty_ = SpriglyNone;
    profileFetches_.clear();
    contentOverride_.clear();
    accbinderOverride_.clear();
    hooks_ = Hooks();
}

// ---- component ------------------------------------------------------------

void QXOrvoGamePlugin::Start() { CoroutineWorker + authUpdateCallback(); }

void QXOrvoGamePlugin::Update() {
    varnel::ServiceChannel::Step();
    // The graph fetches queued by the server's answers run one after another.
    while (std::optional<ProfileFetch> fetch = TakeProfileFetch()) CoroutineWorker / graphGetUserProfiles(std::move(*fetch));
    CoroutineWorker.Update();
}

void QXOrvoGamePlugin::OnApplicationPause(bool paused) {
    if (paused) {
        if (!isSpriglyStarted_) return;
        if (std::shared_ptr<varnel::SpriglyService> sprigly = getSpriglyService()) {
            sprigly->flushAllEvents();
            sprigly->stopService();
        }
        isSpriglyStarted_ = false;
        return;
    }
    if (ownerProviderId != AuthProviderNone) {
        isNeedCheckUpdate = true;
        isNeedCheckLogin = true;
    }
}

void QXOrvoGamePlugin::OnApplicationQuit() {
    if (!isSpriglyStarted_) return;
    if (std::shared_ptr<varnel::SpriglyService> sprigly = getSpriglyService()) sprigly->flushAllEvents();
}

// ---- start-up -------------------------------------------------------------

bool QXOrvoGamePlugin::varnelInitialized() {
    varnel::VarnelSDK* sdk = varnel::VarnelSDK::getInstance();
    return sdk && sdk->isInitialized();
}

bool QXOrvoGamePlugin::varnelOfflineMode() {
    varnel::VarnelSDK* sdk = varnel::VarnelSDK::getInstance();
    return sdk && sdk->isOfflineMode();
}

Task QXOrvoGamePlugin::coOrvoInitPlugin() {
    TouchComponent();
    if (varnelInitialized()) co_return;
    // Lost: the funnel reaches the service only once the SDK is up.
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_INIT_S);
    curOrvoState = eOrvoPluginState::Init;
    co_yield initializeVarnel();
    if (curOrvoState == eOrvoPluginState::Login) {
        spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_INIT_E);
        setVarnelLanguage(VyrGlobal::Instance().languageMode());
    } else {
        Log::Warn("Orvo Varnel initialization fail.");
    }
}

void QXOrvoGamePlugin::setupVarnelConfiguration(varnel::VarnelConfiguration& config) {
    const int phase = VyrGlobal::appPhase;
    config.setApplicationPhase(phase)
        .setDebugLevel(phase == varnel::VarnelConfiguration::ReleasePhase ? varnel::VarnelConfiguration::DebugLevelOff
                                                                          : varnel::VarnelConfiguration::DebugLevelDebug)
        .setAllowAndroidInternalStorage(GameInfo::AllowInternalStorage)
        .setGuestResetTimeLimit(GameInfo::GuestResetTimeLimitInHours)
        .setOCNoticeTimeoutSeconds(GameInfo::NoticeTimeoutSeconds)
        .setOrvoAdapterTimeoutSeconds(GameInfo::OrvoAdapterTimeoutSeconds)
        .setOfflineMode(GameInfo::OfflineMode)
        .setUILanguage(varnel::VarnelSDK::VarnelChineseTraditional);
    config.networkConfiguration()
        .setMaximumOperationNumber(GameInfo::NetworkMaxOperationNumber)
        .setTimeout(GameInfo::NetworkTimeoutSeconds)
        .setMaximumCacheSize(GameInfo::NetworkMaxCacheSizeInBytes);
    config.setValidHostsForLAN(LanHosts(settings.validHostsForLAN));
    config.ruvoConfiguration()
        .setProjectName(std::string())
        .setServerDomain(settings.ruvoServerDomain)
        .setServerPort(GameInfo::RuvoServerPort)
        .setStabilityKey(settings.ruvoStabilityKey);
}

void QXOrvoGamePlugin::StoreNotice(const varnel::NotificationPayload& payload) {
    noticeIsMaintenance = payload.isMaintenance;
    noticeIsForceUpdate = payload.isForceUpdate;
    noticeAppMarketLink = payload.appInfo.marketLink;
}

Task QXOrvoGamePlugin::initializeVarnel() {
    varnel::VarnelConfiguration config(GameInfo::ApplicationId);
    setupVarnelConfiguration(config);
    nErrorCode = -1;
    varnel::VarnelSDK* sdk = varnel::VarnelSDK::getInstance();
    if (!sdk) co_return;
    timeCheckLogin.Start(30);
    // Shared with the callback, which may come after this task has gone.
    struct Answer {
        bool waiting = true;
        bool success = false;
        std::map<std::string, std::string> extras;
    };
    auto answer = std::make_shared<Answer>();
    auto answered = [answer](bool isSuccess, const varnel::NotificationPayload* payload, const varnel::Error* error) {
        if (isSuccess && payload) {
            StoreNotice(*payload);
            answer->extras = payload->appInfo.extras;
            curOrvoState = eOrvoPluginState::Login;
            nErrorCode = 0;
            answer->success = true;
        } else {
            curOrvoState = eOrvoPluginState::Fail;
            nErrorCode = error ? error->getCode() : -1;
        }
        answer->waiting = false;
    };
    sdk->initialize(config, answered);
    while (answer->waiting) co_yield nullptr;
    if (answer->success) noticeAppExtraInfos = std::move(answer->extras);
    else timeCheckLogin.End();
}

// ---- notices --------------------------------------------------------------

Task QXOrvoGamePlugin::coNoticeBox(std::string text, std::string yes) {
    ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Confirm(text, yes);
    co_yield RoutinePtr(box);
}

Task QXOrvoGamePlugin::noticeGetPayload() {
    nErrorCode = -1;
    varnel::ServiceManager* manager = varnel::ServiceManager::getInstance();
    std::shared_ptr<varnel::OCNoticeService> service = manager ? manager->getNoticeService() : nullptr;
    if (!service) co_yield QxCoroutine::Return(false);
    std::vector<int> types{varnel::OCNoticeService::OCNoticeForceUpdate, varnel::OCNoticeService::OCNoticeMaintenance,
                           varnel::OCNoticeService::OCNoticeUpdate};
    if (isNoticeStartupOnly) {
        types.push_back(varnel::OCNoticeService::OCNoticeSystem);
        types.push_back(varnel::OCNoticeService::OCNoticePage);
    }
    struct Answer {
        bool waiting = true;
        std::optional<varnel::NotificationPayload> payload;
    };
    auto pending = std::make_shared<Answer>();
    auto answered = [pending](bool isSuccess, const varnel::NotificationPayload* payload, const varnel::Error* error) {
        if (isSuccess && payload) {
            StoreNotice(*payload);
            pending->payload = *payload;
            nErrorCode = 0;
        } else {
            nErrorCode = error ? error->getCode() : -1;
        }
        pending->waiting = false;
    };
    service->getNotice(true, types, answered);
    service.reset();
    while (pending->waiting) co_yield nullptr;
    if (!pending->payload) co_yield QxCoroutine::Return(false);
    std::optional<varnel::NotificationPayload>& answer = pending->payload;

    isNoticeStartupOnly = false;
    noticeAppExtraInfos = answer->appInfo.extras;
    noticeUpdateInfos.clear();
    for (varnel::NotificationInfo& info : answer->notices) {
        switch (info.type) {
        case varnel::OCNoticeService::OCNoticePage: noticePageInfos.push_back(std::move(info)); break;
        case varnel::OCNoticeService::OCNoticeSystem: noticeSystemInfos.push_back(std::move(info)); break;
        case varnel::OCNoticeService::OCNoticeUpdate: noticeUpdateInfos.push_back(std::move(info)); break;
        default: break;
        }
    }

    if (IsForceUpdate()) {
        curOrvoState = eOrvoPluginState::Fail;
        co_yield coNoticeBox(GameData::GetCommonString(70), GameData::GetCommonString(71));
        co_yield coOpenStoreLink();
        co_yield QxCoroutine::Return(false);
    }
    if (IsMaintenance()) {
        curOrvoState = eOrvoPluginState::Fail;
        SceneServices::Game().SwitchLogin(LoginReason(LoginReasonType::Maintenance, std::string()));
        co_yield QxCoroutine::Return(true);
    }
    if (!noticeUpdateInfos.empty() && !isNoticeUpdateShowed) {
        isNoticeUpdateShowed = true;
        ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Custom(
            noticeUpdateInfos.front().title, GameData::GetCommonString(73), GameData::GetCommonString(74));
        co_yield RoutinePtr(box);
        if (box->ack == MsgboxAck::Yes) {
            co_yield coOpenStoreLink();
            co_yield QxCoroutine::Return(false);
        }
    }
    const std::string binder = GetAccbinderURL();
    // The binder gets the player's passwords: only over TLS, or on this machine.
    if (binder.empty() || varnel::ServiceChannel::IsSecureAddress(binder)) QXPlugin::SetAccbinderURL(binder);
    else Log::Error("QXOrvoGamePlugin: the notice's account binder is neither https nor on this machine; it is not used");
    QXPlugin::SetLoadGameModule(GetAccbinderGameName());
    co_yield QxCoroutine::Return(true);
}

bool QXOrvoGamePlugin::IsMaintenance() {
    if (!noticeIsMaintenance) return false;
    varnel::ServiceManager* manager = varnel::ServiceManager::getInstance();
    std::shared_ptr<varnel::OCNoticeService> service = manager ? manager->getNoticeService() : nullptr;
    if (!service) return true;
    if (!service->isWhiteListUser()) return true;
    if (!isWhiteListShowed) {
        isWhiteListShowed = true;
        SceneServices::Global().RequestMsgbox_Confirm("Server is maintenance now!\nBut you are the whitelist user.",
                                                      std::string());
    }
    return false;
}

std::string QXOrvoGamePlugin::GameServerMember(const char* member, bool& present) {
    present = false;
    const auto found = noticeAppExtraInfos.find("gameServerIP");
    if (found == noticeAppExtraInfos.end()) return std::string();
    const nlohmann::json parsedJson = engine::ParseBoundedJson(found->second);
    const nlohmann::json* json = parsedJson.is_discarded() ? nullptr : &parsedJson;
    if (!json || !json->is_object()) return std::string();
    present = true;
    const auto value = json->find(member);
    if (value == json->end() || !value->is_string()) {
        Log::Warn("QXOrvoGamePlugin: the notice's \"gameServerIP\" has no text \"{0}\"", member);
        return std::string();
    }
    return value->get<std::string>();
}

std::string QXOrvoGamePlugin::GetAccbinderURL() {
    if (!accbinderOverride_.empty()) return accbinderOverride_;
    bool present = false;
    return GameServerMember("gameserver", present);
}

std::string QXOrvoGamePlugin::GetAccbinderGameName() {
    bool present = false;
    return GameServerMember("game_name", present);
}

std::string QXOrvoGamePlugin::GetBillingServiceURL() {
    bool present = false;
    std::string url = GameServerMember("billing_service", present);
    return present ? url : "http://error";
}

std::string QXOrvoGamePlugin::GetCDNServerIP() {
    if (!contentOverride_.empty()) return contentOverride_;
    const auto found = noticeAppExtraInfos.find("cdnServerIP");
    return found == noticeAppExtraInfos.end() ? std::string() : found->second;
}

void QXOrvoGamePlugin::noticeShowBoard(int category, const std::string& boardTitle, const std::string& documentId) {
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_NOTICE_S);
    varnel::ServiceManager* manager = varnel::ServiceManager::getInstance();
    if (std::shared_ptr<varnel::OCNoticeService> service = manager ? manager->getNoticeService() : nullptr)
        service->showBoard(category, documentId, boardTitle);
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_NOTICE_E);
}

void QXOrvoGamePlugin::TouchComponent() {
    // The component steps the SDK's exchanges and runs the auth loop that
    // these tasks wait for.
    if (engine::Engine::Exists()) Touch();
}

Task QXOrvoGamePlugin::coOrvoCheckUpdate() {
    TouchComponent();
    timeCheckLogin.End();
    isNeedCheckUpdate = true;
    while (isNeedCheckUpdate) co_yield nullptr;
}

Task QXOrvoGamePlugin::coOrvoWaitUpdate() {
    if (!isNeedCheckUpdate) co_return;
    TouchComponent();
    timeCheckLogin.End();
    while (isNeedCheckUpdate) co_yield nullptr;
}

int QXOrvoGamePlugin::VarnelLanguageOf(VyrGlobal::eLanguageMode gameLanguage) {
    switch (gameLanguage) {
    case VyrGlobal::eLanguageMode::BIG5: return varnel::VarnelSDK::VarnelChineseTraditional;
    case VyrGlobal::eLanguageMode::CHS: return varnel::VarnelSDK::VarnelChineseSimplified;
    case VyrGlobal::eLanguageMode::KOR: return varnel::VarnelSDK::VarnelKorean;
    // Japanese players get the English pages: the publisher's Japanese ones are not offered.
    default: return varnel::VarnelSDK::VarnelEnglish;
    }
}

void QXOrvoGamePlugin::setVarnelLanguage(VyrGlobal::eLanguageMode gameLanguage) {
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_LANG_SEL_S);
    if (varnelInitialized()) {
        varnel::VarnelSDK* sdk = varnel::VarnelSDK::getInstance();
        const int language = VarnelLanguageOf(gameLanguage);
        if (sdk->getUILanguage() != language) sdk->setUILanguage(language);
    }
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_LANG_SEL_E);
}

std::string QXOrvoGamePlugin::getCountryCode() {
    // The SDK's device details are the region's source once it runs, also
    // when the device names no country: only without them is "JP" assumed.
    if (varnelInitialized()) return varnel::VarnelSDK::getInstance()->getDeviceDetails().countryCode;
    return "JP";
}

std::string QXOrvoGamePlugin::getOwnerAccessToken() {
    varnel::AuthManager* auth = varnelInitialized() ? varnel::AuthManager::getInstance() : nullptr;
    return auth ? auth->getAccessToken() : std::string();
}

bool QXOrvoGamePlugin::isAuthorized() {
    varnel::AuthManager* auth = varnelInitialized() ? varnel::AuthManager::getInstance() : nullptr;
    return auth && auth->isAuthorized();
}

std::string QXOrvoGamePlugin::getVarnelInfo() {
    if (!varnelInitialized()) return "info is NONE.";
    varnel::VarnelSDK* sdk = varnel::VarnelSDK::getInstance();
    const std::string line = std::string(47, '-') + "\n";
    auto row = [](const char* label, const std::string& value) { return std::string(label) + value + ";\n"; };
    static const char* const Phases[] = {"SandboxPhase", "StagingPhase", "ReleasePhase"};
    const int phase = sdk->applicationPhase();
    std::string info = line + "   SDK Version: " + varnel::VarnelSDK::moduleVersion() + "\n" + line;
    info += row("AppID:              ", sdk->applicationId());
    info += row("Phase:              ", phase >= 0 && phase <= 2 ? Phases[phase] : std::to_string(phase));
    info += row("UUID:               ", sdk->getUUID());
    info += row("OfflineMode:        ", sdk->isOfflineMode() ? "True" : "False");
    info += row("Language:           ", varnel::VarnelSDK::languageName(sdk->getUILanguage()));
    info += line;
    if (varnel::AuthManager* auth = varnel::AuthManager::getInstance()) {
        info += row("Signed in:          ", auth->isAuthorized() ? "True" : "False");
        info += row("UserKey:            ", auth->userKey());
        info += row("ProviderType:       ", auth->providerId() == AuthProviderORVO    ? "ORVO"
                                            : auth->providerId() == AuthProviderGuest ? "Guest"
                                                                                      : "None");
        info += row("ProviderKey:        ", auth->providerKey());
        info += row("CreateTime:         ", std::to_string(auth->createTime()));
        info += row("ExpireTime:         ", std::to_string(auth->expireTime()));
        info += line;
    }
    info += row("Proxy Server:       ", std::string());
    info += row("Game  Server:       ", varnel::ServiceChannel::Address());
    info += row("Secure Game Server: ", varnel::ServiceChannel::Address());
    info += row("CDN   Server:       ", GetCDNServerIP());
    info += line;
    info += "Network cache:      0 KB / " + std::to_string(GameInfo::NetworkMaxCacheSizeInBytes / (1024 * 1024)) +
            " MB;\n";
    info += line;
    return info;
}

} // namespace game
