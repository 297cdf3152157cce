/*
 * Runs the two voice switches as coroutines, one waiting for the platform's microphone permission,
 * the other for the server's reply, and changes the recorder only after the answer.
 */
#include "voice/VoiceChatSwitches.h"

#include "engine/audio/Microphone.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"
#include "net/NetManager.h"
#include "voice/VoiceChatRecorder.h"

#include <memory>

namespace game {

Task VoiceChatSwitches::coMicrophoneRequest()
{
    engine::Microphone::RequestUserAuthorization();
    while (!engine::Microphone::HasRequestedAuthorization())
        co_yield nullptr;
    VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (!recorder)
        co_return;
    recorder->CheckMicrophoneAvailable();
    // This flips rather than sets, so a run while transmitting is toggled on turns it off.
    if (recorder->HasAuthorized())
        recorder->ToggleTransmit();
}

Task VoiceChatSwitches::coListen()
{
    if (NetManager::Instance().IsBlocking())
        co_return;
    const VoiceChatRecorder* recorder = VoiceChatRecorder::Instance();
    if (!recorder)
        co_return;
    auto request = std::make_shared<FlashAsyncRequest>(VoiceListenRequest);
    request->WriteUInt8(recorder->IsListening() ? 0 : 1);
    co_yield RoutinePtr(request);
    const std::shared_ptr<FlashAsyncResponse>& reply = request->response();
    if (!reply || reply->BytesLeft() < 1 || reply->ReadUInt8() != 0)
        co_return;
    // Looked up again because the recorder may be destroyed while the coroutine waits, which would
    // leave the earlier pointer dangling.
    if (VoiceChatRecorder* still = VoiceChatRecorder::Instance())
        still->ToggleListener();
}

} // namespace game
