/*
 * Gives skill effect tests a small world of their own: temporary resource folders, an engine
 * stepped by hand and an installed effect player. A test writes templates and effect data as files
 * or builds the data in memory, starts it through the player, runs a number of frames and then
 * looks at the objects shown and the sounds recorded. Time is game time, so it moves only with the
 * frames that are run. The resource root and the player are process-wide, and the destructor gives
 * them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/QxAssetManager.h"
#include "rules/board/BoardFixture.h"
#include "rules/skills/SkillPrepareData.h"
#include "core/ClientPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "fx/skill/SkillFxData.h"
#include "fx/skill/SkillFxPlayer.h"
#include "support/TestSupport.h"

namespace game::testing {

// A battle of two teams (the local player 101 on team 1), an engine stepped
// in frames of 10 ms, resources of the test's own (effect data under
// asset/skillfx, templates under asset/fx) and the effect player installed.
class SkillFxFixture : public ::testing::Test, protected BoardFixture {
protected:
    static constexpr double Frame = 0.01;

    SkillFxFixture()
    {
        ::setenv("TACTICS_DATA_DIR", dataDir.path().c_str(), 1);
        // Has to be read before the next line replaces it.
        previousRoot_ = engine::ResourceStore::Shared().Root();
        engine::ResourceStore::Shared().SetRoot(resources.path());
        ClientPrefs::SetHighPerformanceMode(false);
        SkillFxPlayer::Install();
        Template("spark", R"({"name": "spark"})");
    }
    ~SkillFxFixture() override
    {
        // The player is removed before the asset manager it loads from. The frame runs while the
        // test's folder is still the root, and the earlier root comes back last.
        SkillFxPlayer::Uninstall();
        QxAssetManager::Untouch();
        engine.Frame(Frame);
        engine::ResourceStore::Shared().SetRoot(previousRoot_);
    }

    // Paths are relative to the test's resource folder. Missing folders are created, and an
    // existing file is replaced whole.
    void Write(const std::string& path, const std::string& text)
    {
        const std::filesystem::path file = resources.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << text;
    }
    // The template "asset/fx/<name>".
    void Template(const std::string& name, const std::string& json) { Write("asset/fx/" + name + ".json", json); }
    // AssetPath gives the name without an extension, so the file needs ".json" added.
    void Data(int number, const std::string& json) { Write(SkillFxPlayer::AssetPath(number) + ".json", json); }

    // An effect track of the template "spark" on the caster, shown at once
    // and kept until stopped.
    static SkillFxData::EffectTrack Track(const std::string& name = "fx")
    {
        SkillFxData::EffectTrack track;
        track.name = name;
        track.prefab = "asset/fx/spark";
        track.delay = 0.0f;
        // Set on purpose, as a new track would have MostTop. The duration stays at its default of
        // 0.
        track.depth = SkillFxData::Depth::None;
        return track;
    }
    // Fills only the start part; the hit part stays empty.
    static std::shared_ptr<SkillFxData> StartOf(std::vector<SkillFxData::EffectTrack> effects,
                                                std::vector<SkillFxData::AudioTrack> audios = {})
    {
        auto data = std::make_shared<SkillFxData>();
        data->start.effects = std::move(effects);
        data->start.audios = std::move(audios);
        return data;
    }
    std::shared_ptr<SkillPrepareData> Prepared()
    {
        auto data = std::make_shared<SkillPrepareData>();
        // Matches the local player of the board, which matters for tracks shown to only some of
        // the players.
        data->ownPlayerID = 101;
        data->ownTeamID = 1;
        // Records the sound and plays nothing. Both lists grow together, so soundTimes[i] belongs
        // to sounds[i]. The function holds a pointer to the fixture and must not be called after
        // it is gone.
        data->audioPlayer = [this](const std::string& name, float volume) {
            sounds.push_back(name);
            soundTimes.push_back(Now());
            (void)volume;
        };
        return data;
    }
    int Play(std::shared_ptr<SkillFxData> data, std::shared_ptr<SkillPrepareData> prepared)
    {
        return SkillFxPlayer::Play(std::move(data), SkillFx::Start, std::move(prepared));
    }

    // Counted from the last ResetClock, or from the start of game time if there was none.
    double Now() const { return engine::Time::GameTime() - start_; }
    void ResetClock() { start_ = engine::Time::GameTime(); }
    void Run(double seconds)
    {
        // The half rounds to the nearest whole frame. 0.29 / 0.01 comes out slightly below 29 in
        // floating point, and cutting it off would run 28 frames.
        const int frames = static_cast<int>(seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) engine.Frame(Frame);
    }

    // The active objects whose names contain `part`, in creation order.
    static std::vector<engine::GameObject*> Shown(const std::string& part = "(SkillFx)")
    {
        std::vector<engine::GameObject*> found;
        engine::World& world = engine::World::Current();
        for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
            engine::GameObject* object = world.ObjectAt(i);
            // An object marked for destruction can still be in the world's list, so it is left out
            // here, as are objects hidden by an inactive parent.
            if (!object->IsDestroying() && object->ActiveInHierarchy() &&
                object->Name().find(part) != std::string::npos) {
                found.push_back(object);
            }
        }
        return found;
    }

    // Both folders are declared before the engine and so are deleted after it, which keeps the
    // files in place while it shuts down.
    testing_support::TempDir dataDir;
    testing_support::TempDir resources;
    engine::Engine engine;
    std::vector<std::string> sounds;
    std::vector<double> soundTimes;

private:
    std::filesystem::path previousRoot_;
    double start_ = 0.0;
};

} // namespace game::testing
