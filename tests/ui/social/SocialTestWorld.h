#pragma once

#include "design/PanelUiDefine.h"
#include "design/UiStringDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/social/SinglePlayer.h"
#include "support/DesignValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace social_testing {

// A UI string of a section.
inline game::UiStringGameData Text(game::PanelUiDefine section, int number, std::string text)
{
    game::UiStringGameData row;
    row.ui = static_cast<int>(section);
    row.no = number;
    row.text = testing_support::HeldText(std::move(text));
    return row;
}

// The UI strings of one test, cleared after it.
class UiStrings {
public:
    explicit UiStrings(std::vector<game::UiStringGameData> rows)
    {
        auto table = std::make_shared<game::UiStringDataPacket>();
        table->DataList = std::move(rows);
        table->Init();
        table->Touch();
    }
    ~UiStrings() { game::UiStringDataPacket::ClearInstance(); }
};

// A player record of the lists.
inline std::shared_ptr<game::SinglePlayer> Player(std::uint32_t id, std::string name, std::int32_t relation = 2)
{
    auto player = std::make_shared<game::SinglePlayer>();
    player->dwPlayerID = id;
    player->szName = std::move(name);
    player->nRelationType = relation;
    return player;
}

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name)
{
    return engine::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
}

template <class T>
T* ChildWith(engine::GameObject* parent, const std::string& name)
{
    return Child(parent, name)->AddComponent<T>();
}

// The caption label of a button object: its first direct child's.
inline engine::UILabel* Caption(engine::GameObject* button)
{
    engine::GameObject* text = Child(button, "text");
    return text->AddComponent<engine::UILabel>();
}

} // namespace social_testing

#include "support/ReferenceImage.h"
#include "support/TestSupport.h"

namespace social_testing {

// The frame against tests/data/ui/social/<name>.png.
inline void ExpectMatchesReference(const engine::Image& frame, const std::string& name)
{
    testing_support::ExpectMatchesReferenceImage(frame, testing_support::testDataDir() / "ui" / "social" / (name + ".png"),
                                                 name);
}

} // namespace social_testing

#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/render/Screen.h"
#include "player/DevServerSession.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "support/DesignSource.h"
#include "panels/PanelTestWorld.h"
#include "panels/QxScrollView.h"
#include "ui/social/RankNum.h"
#include "ui/social/SocialComponents.h"

#include <any>
#include <optional>

namespace social_testing {

// Message boxes answered at once with the answer the test sets; each kept.
class AnsweredBoxes final : public game::ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    game::ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override
    {
        shown.push_back(request);
        request->Answer(answer);
    }
    game::MsgboxAck answer = game::MsgboxAck::Yes;
    std::vector<MsgboxPtr> shown;
};

// The panel world with the built resources, the sample design data, the
// social screens' components and the boxes answered.
class SocialPanelWorld : public panel_testing::PanelTestWorld {
protected:
    static void SetUpTestSuite()
    {
        testing_support::installBuiltResources();
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
    }
    static void TearDownTestSuite() { game::DesignAssetSource::SetCurrent(nullptr); }

    SocialPanelWorld()
    {
        game::RegisterSocialComponents(engine::ComponentRegistry::Shared());
        game::SceneServices::InstallGlobal(boxes);
    }
    ~SocialPanelWorld() override { game::SceneServices::InstallGlobal(nullptr); }

    std::shared_ptr<AnsweredBoxes> boxes = std::make_shared<AnsweredBoxes>();
};

// A social screen at the design size, signed in as `playerID`, talking to the
// development server in-process: frames step the UI, the server and the
// connection.
class ConnectedPanelWorld : public SocialPanelWorld {
protected:
    explicit ConnectedPanelWorld(std::uint32_t playerID)
    {
        engine::Screen::SetSize(720, 1280);
        game::PlayerGlobal::Instance()->playerID(playerID);
        session.Connect();
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Run(1);
            session.server.Poll();
            session.manager.Update();
        }
    }
    // The panel loaded from its template and shown, or shown again.
    template <class Panel>
    Panel* OpenPanel(const std::string& name, const std::any& value = {})
    {
        if (!manager->PanelIsExist(name))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(name, root, value);
        else
            manager->SetPanelActive(name, true, value);
        Step(12);
        return manager->GetPanel<Panel>(name);
    }
    // The shown row of the list that `matches` takes, or null.
    template <class Row, class Match>
    static Row* ShownRow(game::QxScrollView& list, Match matches)
    {
        for (int i = 0; i < list.GetActualTransformCount(); ++i) {
            engine::Transform* item = list.GetActualTransform(i);
            if (!item || !item->GetGameObject().ActiveSelf())
                continue;
            auto* row = item->GetGameObject().GetComponent<Row>();
            if (row && matches(*row))
                return row;
        }
        return nullptr;
    }
    // The place a rank number shows, or none when it is hidden.
    static std::optional<int> ShownPlace(game::RankNum& number)
    {
        if (!number.GetGameObject().ActiveSelf())
            return std::nullopt;
        std::string digits;
        for (int i = static_cast<int>(number.spRank.size()) - 1; i >= 0; --i) {
            engine::UISprite& sprite = *number.spRank[static_cast<std::size_t>(i)];
            if (sprite.GetGameObject().ActiveSelf())
                digits += sprite.SpriteName().substr(5, 1);
        }
        return std::stoi(digits);
    }

    game::testing::DevServerLink session;
};

} // namespace social_testing
