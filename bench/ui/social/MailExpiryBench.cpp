// The mailbox's expiry pass over 1,000 mails, none of them due: the scan of
// the mailbox and the shown rows' time texts. Goal: under 0.1 ms a pass.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/social/ManagerMail.h"
#include "scenes/SceneStage.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/shop/ShopComponents.h"
#include "ui/social/PanelMail.h"
#include "ui/social/SocialComponents.h"

#include <benchmark/benchmark.h>

namespace {

// The panel is opened over a full mailbox, and the loop then calls the expiry pass directly. No
// engine frame runs inside the loop, so layout and drawing are not part of the measured time.
void BM_MailExpiryPass1000Mails(benchmark::State& state)
{
    engine::Engine engine;
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterSocialComponents(engine::ComponentRegistry::Shared());
    game::RegisterShopComponents(engine::ComponentRegistry::Shared());
    game::ManagerMail& box = game::ManagerMail::Instance();
    // The mailbox is shared by the process; the check after the loop needs exactly the 1,000 mails
    // added below.
    box.Clear();
    for (std::int32_t number = 1; number <= 1000; ++number) {
        auto mail = std::make_shared<game::SingleMail>();
        mail->MailNo = number;
        mail->Title = "Mail " + std::to_string(number);
        // Every other mail expires, none within the run.
        mail->DeadTime = number % 2 == 0 ? 86400 * 7 : 0;
        // Only even numbers get a running timer, of 604,800 seconds (seven days); odd ones keep a
        // DeadTime of 0 and their timer is never started. The pass therefore meets 500 mails of
        // each kind.
        if (mail->DeadTime > 0)
            mail->timecost.Start(static_cast<float>(mail->DeadTime));
        box.AddItem(mail);
    }
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager::Instance()->LoadPanelAndActive(game::PanelMail::PanelName, root);
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(1.0 / 30.0);
    auto* screen = game::PanelManager::Instance()->GetPanel<game::PanelMail>(game::PanelMail::PanelName);
    // Without the panel there is nothing to time, and the loop below would call through a null
    // pointer.
    if (!screen) {
        state.SkipWithError("no mailbox template; build the resources first");
        return;
    }
    for (auto _ : state) {
        screen->UpdateMailTime();
        benchmark::DoNotOptimize(box.GetCount());
    }
    // A pass that removed mails would leave fewer for the next one to scan, and the average would
    // look better than it is; such a run is reported as an error.
    if (box.GetCount() != 1000)
        state.SkipWithError("the pass removed mails that were not due");
    box.Clear();
}
BENCHMARK(BM_MailExpiryPass1000Mails)->Unit(benchmark::kMicrosecond);

} // namespace
