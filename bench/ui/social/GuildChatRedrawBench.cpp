// The guild chat page redrawn after a chat message brings one line into a
// chat of 200 (texts, notices and invitations): the list's rows refilled for
// the new count and laid out. Goal: under 2 ms a redraw (one frame with the
// screen dirty).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SocialApply.h"
#include "scenes/SceneStage.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/social/PanelGuild.h"
#include "ui/social/SocialComponents.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using Entry = game::PlayerApply::GuildChatEntry;

Entry LineOf(std::uint32_t id)
{
    Entry entry;
    entry.chatID = id;
    entry.speakerID = id % 4 == 0 ? 10022 : 10023 + id % 7;
    entry.speakerName = "Member " + std::to_string(id % 7);
    entry.speakerRankScore = id % 10 == 0 ? 3 : 45;
    entry.time = 1'700'000'000 + id * 60;
    entry.type = id % 10 == 0 ? 2 : id % 25 == 0 ? 3 : 0;
    entry.text = entry.type == 3 ? "C2UAAAA=" : "line " + std::to_string(id) + " of the guild's chat";
    return entry;
}

// The chat page open on 200 lines; null (the benchmark skipped) without
// the built resources.
game::PanelGuild* OpenChat(engine::Engine& engine, benchmark::State& state)
{
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterSocialComponents(engine::ComponentRegistry::Shared());
    game::PlayerGlobal::Instance()->playerID(10022);
    game::ManagerGuild& guild = game::ManagerGuild::Instance();
    guild.ClearGuildChat();
    guild.SelfGuild = std::make_shared<game::SingleGuildBase>();
    guild.SelfGuild->GuildName = "Owls";
    guild.SelfGuildID = 501;
    std::vector<Entry> lines;
    for (std::uint32_t id = 1; id <= 200; ++id)
        lines.push_back(LineOf(id));
    game::PlayerApply::GuildChat(lines, true);
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager::Instance()->LoadPanelAndActive(game::PanelGuild::PanelName, root);
    for (int frame = 0; frame < 8; ++frame)
        engine.Frame(1.0 / 30.0);
    auto* screen = game::PanelManager::Instance()->GetPanel<game::PanelGuild>(game::PanelGuild::PanelName);
    if (!screen || screen->ChatRows().size() != 200) {
        state.SkipWithError("no guild chat with 200 rows; build the resources first");
        return nullptr;
    }
    return screen;
}

void CloseChat()
{
    game::ManagerGuild& guild = game::ManagerGuild::Instance();
    guild.ClearGuildChat();
    guild.SelfGuild = nullptr;
    guild.SelfGuildID = 0;
}

void BM_GuildChatRedrawAfterALineOf200(benchmark::State& state)
{
    engine::Engine engine;
    game::PanelGuild* screen = OpenChat(engine, state);
    if (!screen)
        return;
    // Each pass a line comes or goes, so the list is refilled every time.
    const std::array<Entry, 1> added{LineOf(201)};
    Entry gone;
    gone.chatID = 201;
    gone.operation = 2;
    const std::array<Entry, 1> removed{gone};
    bool grow = true;
    for (auto _ : state) {
        game::PlayerApply::GuildChat(grow ? std::span<const Entry>(added) : std::span<const Entry>(removed), true);
        grow = !grow;
        screen->MarkUIDirty();
        engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(screen->ChatRows().size());
    }
    CloseChat();
}
BENCHMARK(BM_GuildChatRedrawAfterALineOf200)->Unit(benchmark::kMicrosecond);

// The same page's frame without a redraw: what the 200 rows cost the
// engine's frame alone, for comparison.
void BM_GuildChatFrameWithoutRedraw200(benchmark::State& state)
{
    engine::Engine engine;
    game::PanelGuild* screen = OpenChat(engine, state);
    if (!screen)
        return;
    for (auto _ : state)
        engine.Frame(1.0 / 30.0);
    CloseChat();
}
BENCHMARK(BM_GuildChatFrameWithoutRedraw200)->Unit(benchmark::kMicrosecond);

} // namespace
