// A playback asked for while its effect data still loads from a downloaded
// bundle: the id comes at once, the tracks once the load is done.
#include "SkillFxFixture.h"

#include <chrono>
#include <thread>

#include "assets/AssetTestWorld.h"
#include "rules/skills/SkillFx.h"
#include "devserver/DevContentServer.h"

namespace game::testing {
namespace {

class SkillFxPreload : public SkillFxFixture {
protected:
    SkillFxPreload() : server(content.path()) {}
    ~SkillFxPreload() override { server.Stop(); }

    bool RunUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine.Frame(Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    testing_support::TempDir content;
    devserver::DevContentServer server;
};

TEST_F(SkillFxPreload, APlayDuringItsPreloadGetsAnIdAndPlaysOnceTheLoadIsDone)
{
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    const std::string effect = R"({"start": {"effects": [{"name": "late", "prefab": "asset/fx/spark", "depth": 0}]}})";
    const int size = assets_testing::Serve(content.path() / "android/3/fx52", assets_testing::BundleOf({{"0052", effect}}));
    assets_testing::ServeIndex(content.path(), 3, {{3, {{"skillfx/0052", "fx52", size}}}});
    bool checked = false;
    QxAssetManager& manager = *QxAssetManager::Instance();
    manager.CoroutineWorker() + RoutinePtr(assets_testing::coCheck(manager, server.BaseUrl() + "android/", 3, checked));
    ASSERT_TRUE(RunUntil([&] { return checked; }));

    // The index names its entries without the leading "asset/".
    ASSERT_NE(manager.FindEntry("asset/skillfx/0052"), nullptr);
    SkillFx::PreloadAssets(52);
    const int id = SkillFx::Play(52, SkillFx::Start, Prepared());
    EXPECT_GT(id, 0);
    EXPECT_EQ(SkillFxPlayer::instance()->controlObjects().count(id), 1u);
    EXPECT_TRUE(Shown("late").empty());
    ASSERT_TRUE(RunUntil([] { return !Shown("late(SkillFx)").empty(); }));
    // Once loaded, the data comes at once.
    const int next = SkillFx::Play(52, SkillFx::Start, Prepared());
    EXPECT_EQ(next, id + 1);
}

} // namespace
} // namespace game::testing
