// The publisher plug-in's sign-in side: guest and platform sign-in, the
// token refresh, the guest's bind to the platform account and the endless
// auth loop that answers the SDK's questions.
#include "scenes/QXOrvoGamePlugin.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "scenes/ILoginPanel.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "varnel/AuthManager.h"

namespace game {

namespace {

// Compares the states by their numeric values, so the gates below rely on eLoginState being
// declared in the order the player passes through it.
bool AtLeast(eLoginState state) { return static_cast<int>(SceneGlobal::LoginState) >= static_cast<int>(state); }

// The wait sign while it lives: also taken away when the task that shows
// it is dropped midway.
struct WaitSign {
    // An empty text shows the sign without a message. The destructor hides it, so copying is
    // deleted: a copy would hide it a second time.
    WaitSign() { SceneServices::Global().ShowLoadingRabbit(std::string()); }
    ~WaitSign() { SceneServices::Global().HideLoadingRabbit(); }
    WaitSign(const WaitSign&) = delete;
    WaitSign& operator=(const WaitSign&) = delete;
};

// The sign-in failure as the player reads it: which kind it was, then the
// code.
std::string LoginErrorText(int code, varnel::Error::Kind kind)
{
    const int line = QXOrvoGamePlugin::FailureKindStrings[static_cast<int>(kind)];
    return GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, line) + "\n" +
           GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, 1, "error", "1", std::to_string(code));
}

} // namespace

Task QXOrvoGamePlugin::authUpdateCallback() {
    // Until the login screen is up: the handlers serve its sign-ins. (Waiting
    // while the state is Title_Ok or later would never start a loop that the
    // login screen itself brought up.)
    while (!AtLeast(eLoginState::Title_Ok)) co_yield nullptr;
    // Registered once, before the loop starts. Without an auth manager the loop still runs and
    // simply has no questions to answer.
    if (varnel::AuthManager* auth = varnel::AuthManager::getInstance()) {
        // The SDK's handlers only keep what they are given; the loop acts on it.
        auth->setAuthResetGuestUserHandler([](std::function<void(bool)> answer) { guestResetAnswer_ = std::move(answer); });
        auth->setAuthUserDataMigrationOptionHandler(
            [](std::function<void(int)> answer) { migrationAnswer_ = std::move(answer); });
        // Overwrites the owner's ids at once, whatever the login state, while the flag waits until
        // the loop reaches its Map_Ok part.
        auth->setCredentialsChangedCallback([](bool, const std::string& userKey, int providerId,
                                               const std::string& providerKey, const std::string&) {
            ownerUserKey = userKey;
            ownerProviderId = providerId;
            ownerProviderKey = providerKey;
            identityChanged_ = true;
        });
    }
    co_yield nullptr;
    // Each pass climbs through rising login states: the guest reset from Title_Ok, refresh and
    // migration from Login_Ok, identity and analytics from Map_Ok. Every early continue yields a
    // frame first; without that the loop would spin and never hand control back to the executor.
    for (;;) {
        if (!AtLeast(eLoginState::Title_Ok)) {
            co_yield nullptr;
            continue;
        }
        if (guestResetAnswer_) {
            ISceneGlobal::MsgboxPtr box =
                SceneServices::Global().RequestMsgbox_YesNo(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 62), false);
            co_yield RoutinePtr(box);
            // The answer is taken only once the box has closed, so if the SDK asks again
            // meanwhile, the newer callback gets the reply. Emptying the slot before the call
            // means one question is answered once, and a question raised by the call itself is
            // kept for the next pass.
            std::function<void(bool)> answer = std::exchange(guestResetAnswer_, nullptr);
            if (answer) answer(box->ack == MsgboxAck::Yes);
        }
        const eLoginState state = SceneGlobal::LoginState;
        // The notice check runs in exactly these two states, not in those between them. Until it
        // ends true, the pass starts over after half a second and the steps below wait;
        // isNeedCheckUpdate stays set for the retry.
        if ((state == eLoginState::Title_Ok || state == eLoginState::Map_Ok) && isNeedCheckUpdate &&
            timeCheckLogin.IsTimeUp()) {
            RoutinePtr check = noticeGetPayload();
            co_yield check;
            if (!QxCoroutine::GetResult<bool>(check)) {
                co_yield QxWaitForSeconds(0.5f);
                co_yield nullptr;
                continue;
            }
            isNeedCheckUpdate = false;
        }
        if (!AtLeast(eLoginState::Login_Ok)) {
            co_yield nullptr;
            continue;
        }
        // The request is used up before the refresh starts, so one request gives at most one
        // refresh, and a guest's request is dropped without one. The result is not read here
        // because authRefresh deals with its own failures.
        if (isNeedCheckLogin && curOrvoState == eOrvoPluginState::Game && timeCheckLogin.IsTimeUp()) {
            timeCheckLogin.Start(30);
            isNeedCheckLogin = false;
            // Guests keep their token: only platform users are refreshed.
            if (ownerProviderId == AuthProviderORVO) co_yield authRefresh();
        }
        if (migrationAnswer_) {
            ISceneGlobal::MsgboxPtr box =
                SceneServices::Global().RequestMsgbox_YesNo(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 52), false);
            co_yield RoutinePtr(box);
            std::function<void(int)> answer = std::exchange(migrationAnswer_, nullptr);
            if (answer)
                answer(box->ack == MsgboxAck::Yes ? varnel::AuthLoadExistingUserData : varnel::AuthMigrationUserCancel);
        }
        if (!AtLeast(eLoginState::Map_Ok)) {
            co_yield nullptr;
            continue;
        }
        // Cleared before the wait, so that an identity change during the update sets it again and
        // brings another update.
        if (identityChanged_) {
            identityChanged_ = false;
            if (hooks_.coUpdateSpriglyInfo) {
                if (RoutinePtr update = hooks_.coUpdateSpriglyInfo()) co_yield update;
            }
        }
        // The flag is not cleared here but by the hook once it has sent. While the profile is not
        // ready, the test is simply repeated on the next pass.
        if (isNeedSendUserInfo && hooks_.isProfileReady && hooks_.isProfileReady() && hooks_.spriglySendProfile)
            hooks_.spriglySendProfile(nServerId);
        co_yield nullptr;
    }
}

// Success moves the state to Game; failure leaves the state alone, so the callers put back the one
// they need. A missing error counts as -1 and Unreachable. The lambda shares ownership of the
// wait, and clears waiting last, when the results are in place.
std::function<void(bool, const varnel::Error*)> QXOrvoGamePlugin::SignedIn(std::shared_ptr<SdkWait> wait) {
    return [wait](bool isSuccess, const varnel::Error* error) {
        if (isSuccess) {
            curOrvoState = eOrvoPluginState::Game;
            nErrorCode = 0;
            wait->success = true;
        } else {
            nErrorCode = error ? error->getCode() : -1;
            nErrorKind = error ? error->getKind() : varnel::Error::Kind::Unreachable;
        }
        wait->waiting = false;
    };
}

Task QXOrvoGamePlugin::authSignIn(int provider) {
    nErrorCode = -1;
    varnel::AuthManager* auth = varnel::AuthManager::getInstance();
    if (!auth) {
        timeCheckLogin.End();
        co_yield QxCoroutine::Return(false);
    }
    // The player decides on the publisher's page: the loop keeps off meanwhile,
    // and the login screen shows that it waits (and takes no second tap).
    timeCheckLogin.Start(3600);
    auto wait = std::make_shared<SdkWait>();
    {
        // The inner scope takes the sign away as soon as the callback has come, before the timer
        // is set and the result returned.
        const WaitSign sign;
        auth->signIn(provider, SignedIn(wait));
        while (wait->waiting) co_yield nullptr;
    }
    if (wait->success) timeCheckLogin.Start(30);
    else timeCheckLogin.End();
    co_yield QxCoroutine::Return(wait->success);
}

Task QXOrvoGamePlugin::authRefresh() {
    nErrorCode = -1;
    // Read before the wait, since the login state may change while the SDK answers.
    const bool inGame = AtLeast(eLoginState::Login_Ok);
    auto wait = std::make_shared<SdkWait>();
    if (varnel::AuthManager* auth = varnel::AuthManager::getInstance()) {
        timeCheckLogin.Start(30);
        auth->refresh(SignedIn(wait));
        while (wait->waiting) co_yield nullptr;
    }
    if (wait->success) co_yield QxCoroutine::Return(true);
    timeCheckLogin.End();
    // Before Login_Ok, or when only the network failed, the player stays where they are: a message
    // for 1.5 seconds, then a redraw of the login panel if there is one. Any other failure in game
    // sends the player back to the login screen with the error text.
    if (!inGame || nErrorCode == NetworkError) {
        SceneServices::Global().ShowLoadingRabbit(GameData::GetCommonString(85));
        co_yield QxWaitForSeconds(1.5f);
        SceneServices::Global().HideLoadingRabbit();
        if (ILoginPanel* panel = ILoginPanel::Current()) panel->MarkLoginPanelDirty();
        co_yield QxCoroutine::Return(false);
    }
    SceneServices::Game().SwitchLogin(LoginReason(LoginReasonType::AuthFail, LoginErrorText(nErrorCode, nErrorKind)));
    co_yield QxCoroutine::Return(false);
}

// Returns no result of its own: callers tell success by curOrvoState being Game. Type 0 signs in
// as a guest, any other value with the platform.
Task QXOrvoGamePlugin::coOrvoLoginPlugin(int type) {
    if (!varnelInitialized()) co_yield QxCoroutine::Break;
    if (curOrvoState != eOrvoPluginState::Login) {
        Log::Warn("Not Login State: {0}", StateName(curOrvoState));
        co_yield QxCoroutine::Break;
    }
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_LOGIN_S);
    // A token at hand is refreshed first. If that succeeds, SignedIn has set Game, so the sign-in
    // below is skipped and type plays no part; if it fails, the attempt ends here.
    if (!getOwnerAccessToken().empty()) {
        RoutinePtr refresh = authRefresh();
        co_yield refresh;
        if (!QxCoroutine::GetResult<bool>(refresh)) co_yield QxCoroutine::Break;
    }
    if (curOrvoState != eOrvoPluginState::Game) {
        co_yield authSignIn(type != 0 ? AuthProviderORVO : AuthProviderGuest);
        if (curOrvoState != eOrvoPluginState::Game) {
            Log::Warn("authSignIn fail.");
            // Back to Login, which the check at the top demands of the next attempt. Rejected
            // terms and a cancelled sign-in are the player's own choice and bring no error box.
            curOrvoState = eOrvoPluginState::Login;
            if (nErrorCode != AuthManagerTermsRejectedError && nErrorCode != CredentialsProviderAuthAdapterUserCanceledError)
                co_yield coNoticeBox(GameData::GetCommonString(31) + "\n" + LoginErrorText(nErrorCode, nErrorKind),
                                     std::string());
            co_yield QxCoroutine::Break;
        }
    }
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_LOGIN_E);
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_PROFILE_S);
    // Neither this result nor that of the friends is read, so the closing funnel steps are tracked
    // however the two fetches end.
    co_yield graphGetProfile();
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_PROFILE_E);
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_GET_FRIENDS_S);
    co_yield graphGetGameFriends();
    spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_SDK_GET_FRIENDS_E);
}

Task QXOrvoGamePlugin::coOrvoLoginBind() {
    if (curOrvoState != eOrvoPluginState::Game) {
        Log::Warn("Not Game State: {0}", StateName(curOrvoState));
        co_return;
    }
    // Leaving Game for the duration keeps the auth loop from starting a refresh during the bind.
    // SignedIn restores Game on success; each failure path below has to do it itself.
    curOrvoState = eOrvoPluginState::Login;
    RoutinePtr signIn = authSignIn(AuthProviderORVO);
    co_yield signIn;
    if (QxCoroutine::GetResult<bool>(signIn)) {
        ClientPrefs::SetLastLoginType(AuthProviderORVO);
        SceneServices::Game().SwitchLogin(LoginReason(LoginReasonType::LoginBind, std::string()));
        co_yield QxCoroutine::Break;
    }
    Log::Warn("Orvo Login fail.");
    // Cancelling the data migration also counts as the player's choice here, so the guest goes on
    // playing without a box.
    if (nErrorCode == CredentialsProviderAuthAdapterUserCanceledError ||
        nErrorCode == IdentityProviderUserCanceledMigrationError || nErrorCode == AuthManagerTermsRejectedError) {
        curOrvoState = eOrvoPluginState::Game;
        co_return;
    }
    co_yield coNoticeBox(GameData::GetCommonString(31) + "\n" + LoginErrorText(nErrorCode, nErrorKind), std::string());
    curOrvoState = eOrvoPluginState::Game;
}

} // namespace game
