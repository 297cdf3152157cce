// Server-pushed messages as a faulty or hostile server may send them: the
// input is one message from its u16 id on, dispatched through the receiver's
// table to its handler, which writes the player data. Nothing may crash,
// read outside the message or allocate beyond what its bytes can hold; and
// what the screens read of the data afterwards (the energy and its
// countdown, which message 366 sets) stays within its bounds.
#include "engine/core/Engine.h"
#include "engine/system/Log.h"
#include "net/FlashResponseBase.h"
#include "player/profile/PlayerGlobal.h"
#include "receiver/NetReceiverGlobal.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The global scene's side, kept quiet: no scene switches, no boxes.
class QuietGame final : public game::IGameServices {
public:
    void SwitchLogin(std::optional<game::LoginReason>) override {}
    void StartCrashReporting() override {}
    void ShowNoticeBoard(const std::string&) override {}
    void PlayBgm(const std::string&) override {}
    void StartTestBattle() override {}
};

class QuietGlobal final : public game::ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override { request->Answer(game::MsgboxAck::Close); }
    void ShowMissionNote(const game::MissionNoteParam&) override {}
};

struct World {
    World()
    {
        engine::Log::SetEcho(false);
        game::SceneServices::InstallGame(std::make_shared<QuietGame>());
        game::SceneServices::InstallGlobal(std::make_shared<QuietGlobal>());
        game::NetReceiverGlobal::SetGMCommandSender([](const std::string&) {});
        receiver = game::NetReceiverGlobal::Create();
    }
    engine::Engine engine;
    std::unique_ptr<game::NetReceiverGlobal> receiver;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    if (size < 2) return 0;
    game::FlashResponseBase message(std::vector<std::uint8_t>(data, data + size));
    world.receiver->OnSvrNetEvent(message.prt(), message);
    // The lobby frame reads the energy and the next point's time each tenth
    // of a second.
    // While the refill still counts down, the energy lies between none and
    // the cap; once it has ended, energy above the cap is kept.
    game::PlayerGlobal& player = *game::PlayerGlobal::Instance();
    const std::int32_t energy = player.Energy();
    const bool counting = !player.FullEnergyTime.IsEnd();
    if (energy < 0 || (counting && player.EnergyUpdateTime() > 0 && energy > player.MaxEnergy())) __builtin_trap();
    const game::PlayerGlobal::MinAndSec next = player.GetAddEnergyTime();
    if (next.min < 0 || next.min >= 60 || next.sec < 0 || next.sec >= 60) __builtin_trap();
    return 0;
}
