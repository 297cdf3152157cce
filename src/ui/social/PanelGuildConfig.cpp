// The guild screen's create page and its settings page.
#include "ui/social/PanelGuild.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/PanelUiDefine.h"
#include "design/SkinDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/FlashAsyncRequest.h"
#include "net/NetManager.h"
#include "player/equip/ManagerHero.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SocialRequests.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "panels/MsgboxCase.h"
#include "panels/PanelHeroParm.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"
#include "ui/social/SocialRows.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::uint8_t SubCreate = 1;
constexpr std::uint8_t SubSettings = 2;
// The inputs' byte limits.
constexpr int NameBytes = 21;
// Both limits count bytes and not characters, so text in three-byte UTF-8 characters fills the
// name after 7 of them and the message after 42.
constexpr int MessageBytes = 126;
// Use numbers of the creation prices, read with use count 0.
constexpr int GoldPriceNumber = 52;
constexpr int MoneyPriceNumber = 53;
// The values sent as the cost type of a creation request. The button btnDiamonBuild sends GoldCost
// and shows the price of GoldPriceNumber; btnMoneyBuild does the same with the money pair, so a
// button, its price and its cost type must change together.
constexpr int GoldCost = 8;
constexpr int MoneyCost = 7;
// PANEL_GUILD: an empty name; the default message. PANEL_CONFIG: the
// default name and the filter tips. Common: a name with a space.
constexpr int EmptyNameString = 15;
constexpr int DefaultMessageString = 61;
constexpr int DefaultNameString = 54;
constexpr int PunctuationString = 66;
constexpr int IndecentString = 67;
constexpr int SymbolString = 68;
constexpr int SpaceString = 20;
// The config word starts with the join switches at bit 0 and the rank switches at bit 3. That
// leaves three bits for Group_btnAdd; a fourth join switch would share its bit with the first rank
// switch.
constexpr int FirstRankBit = 3;
constexpr const char* IdeographicSpace = "\xE3\x80\x80";

void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The ideographic space is searched for separately because in UTF-8 it is the three bytes E3 80
// 80, none of which equals the ASCII space.
bool HoldsSpace(const std::string& text)
{
    return text.find(' ') != std::string::npos || text.find(IdeographicSpace) != std::string::npos;
}

// A missing input reads as an empty string. checkGuildName therefore refuses it as an empty name,
// while checkGuildMsg accepts it as an empty message.
std::string FieldText(const engine::Ref<engine::UIInput>& input) { return input ? input->Value() : std::string(); }

// The tip of a filter type: 1 punctuation, 2 a symbol, 3 an indecent word;
// empty for any other.
std::string FilterTip(int type)
{
    switch (type) {
    case 1:
        return GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, PunctuationString);
    case 2:
        return GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, SymbolString);
    case 3:
        return GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, IndecentString);
    default:
        return {};
    }
}

void ShowFilterTip(engine::UILabel* tip, const std::string& text)
{
    const int type = GameData::CheckStrFilterType(text);
    if (type == 0)
        Log::Error("過濾字沒type");
    // Runs for every type: FilterTip gives an empty string outside 1 to 3, and writing that clears
    // a tip left from earlier text.
    SocialRows::SetText(tip, FilterTip(type));
}

// Sets the switches from a config word, or with firstOnly turns on just the first and ignores the
// word. Switch i follows bit i + firstBit: with config 18 (binary 010010) the join group at bit 0
// shows its switch 1 on, and the rank group at bit 3 also shows its switch 1 on, from bit 4. Empty
// slots are skipped but still use up their bit.
void SetSwitches(const std::vector<engine::Ref<UISwitch>>& group, std::uint32_t config, int firstBit, bool firstOnly)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        if (UISwitch* item = group[i].Get())
            item->SetToggle(firstOnly ? i == 0 : (config & (1u << (static_cast<int>(i) + firstBit))) != 0);
}

} // namespace

void PanelGuild::InitEventListener_Config()
{
    if (engine::UIInput* name = InputName.Get()) {
        name->byteLimit = NameBytes;
        name->onChange.Add([this](const std::string& text) { onCBUINameInput(text); });
    }
    if (engine::UIInput* message = InputMsg.Get()) {
        message->byteLimit = MessageBytes;
        message->onChange.Add([this](const std::string& text) { onCBUIMsgInput(text); });
    }
    // Binds a plain click and passes over a reference that holds no object. The handlers capture
    // this panel by pointer, so they may run only while it lives.
    auto bind = [this](const engine::Ref<engine::GameObject>& button, std::function<void()> action) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    bind(btnDiamonBuild, [this] { OnBuild(GoldCost); });
    bind(btnMoneyBuild, [this] { OnBuild(MoneyCost); });
    bind(btnSetting, [this] { OnSet(); });
    bind(GuildPicBack, [this] { OnChangePic(); });
    bind(heroSkinPrev, [this] { OnPrevHeroSkin(); });
    bind(heroSkinNext, [this] { OnNextHeroSkin(); });
    // Each switch gets its own copy of i, so a click reports the switch's place in the group. That
    // place is also its bit offset in the config word, so the order of the group matters.
    auto bindGroup = [this](const std::vector<engine::Ref<UISwitch>>& group, void (PanelGuild::*handler)(int)) {
        for (std::size_t i = 0; i < group.size(); ++i)
            if (UISwitch* item = group[i].Get())
                UIEvent(*item)->onClick = [this, handler, i](engine::GameObject&) { (this->*handler)(static_cast<int>(i)); };
    };
    bindGroup(Group_btnAdd, &PanelGuild::OnAddConfig);
    bindGroup(Group_btnRank, &PanelGuild::OnRankConfig);
}

// Runs on each edit of the name. The placeholder block shows only while the text is empty, and the
// space tip wins over the filter tip: returning early keeps ShowFilterTip from overwriting it.
void PanelGuild::onCBUINameInput(const std::string& text)
{
    Show(InputNameBlock.Get(), text.empty());
    if (HoldsSpace(text)) {
        SocialRows::SetText(lbNameTip.Get(), GameData::GetUIString(PanelUiDefine::COMMON, SpaceString));
        return;
    }
    ShowFilterTip(lbNameTip.Get(), text);
}

void PanelGuild::onCBUIMsgInput(const std::string& text)
{
    Show(InputMsgBlock.Get(), text.empty());
    ShowFilterTip(lbMsgTip.Get(), text);
}

// Refreshes the page. The order matters: InitConfig may replace the picture held by
// guild.ShowSkin(), so it has to run before that picture is looked up and the skin list is built
// from it.
void PanelGuild::SetConfig()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    // Only the chief and the vice chief change the settings.
    if (guild.HasGuild() && (!guild.Self || guild.Self->GuildGrade > SingleGuildMember::GradeViceChief))
        OnBack();
    // The inputs and switches are filled only while the init flag is set. Later refreshes, such as
    // one after a skin step, thus leave typed text, switches and the chosen picture alone.
    if (IsInit()) {
        InitConfig();
        GuildScreenPage::init = false;
    }
    const SkinGameData* picture = GameData::Instance().GetSkinData(guild.ShowSkin());
    // The list holds the bought skins of the hero that the current picture belongs to. Its entries
    // are plain pointers to skins the hero owns, which is why it is rebuilt on each refresh. It
    // stays empty if the picture or the hero isn't found.
    SkinList.clear();
    if (picture)
        if (const SingleHero* hero = ManagerHero::Instance().GetItem(picture->HeroID))
            for (const auto& skin : hero->SkinList())
                if (skin && skin->isBought())
                    SkinList.push_back(skin.get());
    // With a single skin a step would land on the same one, so the arrows need at least two.
    Show(heroSkinPrev.Get(), SkinList.size() > 1);
    Show(heroSkinNext.Get(), SkinList.size() > 1);
    if (engine::UISprite* sprite = spGuildPicConfig.Get(); sprite && picture)
        SetUIIcon(sprite, IconDefineGameData::ICON_DEF_HERO_SKIN, picture->Icon);
}

// Fills the page in one of two modes. Inside a guild it loads the stored values, locks the name
// and offers the settings button; outside one it loads default texts, turns on the first switch of
// each group and offers the two priced build buttons. Both modes set each button and the name's
// enabled state, so a change of mode leaves nothing over from the other.
void PanelGuild::InitConfig()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    if (guild.HasGuild()) {
        const SingleGuildBase& own = *guild.SelfGuild;
        if (engine::UIInput* name = InputName.Get()) {
            name->SetValue(own.GuildName);
            name->SetEnabled(false);
        }
        if (engine::UIInput* message = InputMsg.Get())
            message->SetValue(own.GuildMsg);
        Show(goNameInput.Get(), false);
        guild.ShowSkin(static_cast<std::int32_t>(own.GuildPicture));
        SetSwitches(Group_btnAdd, own.GuildConfig, 0, false);
        SetSwitches(Group_btnRank, own.GuildConfig, FirstRankBit, false);
        Show(btnDiamonBuild.Get(), false);
        Show(btnMoneyBuild.Get(), false);
        Show(btnSetting.Get(), true);
        return;
    }
    if (engine::UIInput* name = InputName.Get()) {
        name->SetEnabled(true);
        name->SetValue(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, DefaultNameString));
    }
    if (engine::UIInput* message = InputMsg.Get())
        message->SetValue(GetUIString(DefaultMessageString));
    // The picture choice lives in ManagerGuild, not in this panel, so it is reset here; otherwise
    // a new guild would start with the last picture chosen.
    guild.ShowSkin(0);
    Show(goNameInput.Get(), true);
    SetSwitches(Group_btnAdd, 0, 0, true);
    SetSwitches(Group_btnRank, 0, FirstRankBit, true);
    Show(btnDiamonBuild.Get(), true);
    Show(btnMoneyBuild.Get(), true);
    Show(btnSetting.Get(), false);
    SocialRows::SetText(lbDiamonPrice.Get(), std::to_string(GameData::GetUseNumValue(GoldPriceNumber, 0)));
    SocialRows::SetText(lbMoneyPrice.Get(), std::to_string(GameData::GetUseNumValue(MoneyPriceNumber, 0)));
}

void PanelGuild::OnAddConfig(int index) { ToggleOnly(Group_btnAdd, index); }

void PanelGuild::OnRankConfig(int index) { ToggleOnly(Group_btnRank, index); }

void PanelGuild::OnPrevHeroSkin() { StepHeroSkin(-1); }

void PanelGuild::OnNextHeroSkin() { StepHeroSkin(1); }

// Moves the chosen picture by one place and wraps round. With three skins, a step back from index
// 0 gives 2 and a step forward from 2 gives 0. A current skin that is not in the list counts as
// -1, so a step back gives the last and a step forward the first.
void PanelGuild::StepHeroSkin(int step)
{
    if (SkinList.empty())
        return;
    ManagerGuild& guild = ManagerGuild::Instance();
    const std::int32_t current = guild.ShowSkin();
    const auto found =
        std::find_if(SkinList.begin(), SkinList.end(), [current](const SingleSkin* skin) { return skin->ID() == current; });
    const int count = static_cast<int>(SkinList.size());
    const int k = found == SkinList.end() ? -1 : static_cast<int>(found - SkinList.begin());
    // Before the first comes the last; after the last, the first.
    const int next = step < 0 ? (k < 1 ? count - 1 : k - 1) : (k + 1 >= count ? 0 : k + 1);
    guild.ShowSkin(SkinList[static_cast<std::size_t>(next)]->ID());
    MarkUIDirty();
}

void PanelGuild::OnChangePic()
{
    PanelHeroParm parameter;
    parameter.PanelHeroMode = PanelHeroParm::ePanelHeroMode::ChangeGuildPic;
    if (SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr)
        scene->SwitchSubScene("hero", parameter, false, false);
}

// Joins both groups into one word, such as join 2 + rank 16 = 18. The sum works as a bitwise OR
// only while the groups use separate bits. Zero means that a group has no switch on; OnBuild and
// OnSet then send nothing.
std::uint32_t PanelGuild::ConfigWord() const
{
    const std::uint32_t join = SwitchBits(Group_btnAdd, 0);
    const std::uint32_t rank = SwitchBits(Group_btnRank, FirstRankBit);
    return join == 0 || rank == 0 ? 0 : join + rank;
}

// Checks in order: not empty, no space, not caught by the filter. Only the empty name opens a
// message box; the space tip goes to the label under the input, and the filter's tip goes to the
// log.
bool PanelGuild::checkGuildName()
{
    const std::string name = FieldText(InputName);
    if (name.empty()) {
        SceneServices::Global().RequestMsgbox_Confirm(GetUIString(EmptyNameString), {});
        return false;
    }
    if (HoldsSpace(name)) {
        SocialRows::SetText(lbNameTip.Get(), GameData::GetUIString(PanelUiDefine::COMMON, SpaceString));
        return false;
    }
    if (!GameData::CheckStrFilter(name))
        return true;
    const int type = GameData::CheckStrFilterType(name);
    const std::string tip = type == 0 ? std::string("過濾字沒type") : FilterTip(type);
    Log::Error("{0}", tip.empty() ? GameData::GetUIString(PanelUiDefine::COMMON, SpaceString) : tip);
    return false;
}

// An empty message is allowed, unlike an empty name. Otherwise the filter type alone decides: 0 to
// 3 refuse, and any other type has no tip and passes.
bool PanelGuild::checkGuildMsg()
{
    const std::string message = FieldText(InputMsg);
    if (message.empty())
        return true;
    const int type = GameData::CheckStrFilterType(message);
    if (type == 0) {
        Log::Error("過濾字沒type");
        return false;
    }
    if (const std::string tip = FilterTip(type); !tip.empty()) {
        Log::Error("{0}", tip);
        return false;
    }
    return true;
}

void PanelGuild::OnBuild(int costType)
{
    if (!checkGuildName() || !checkGuildMsg())
        return;
    if (const std::uint32_t config = ConfigWord(); config != 0)
        GetWorker() + RoutinePtr(coCreateGuild(config, costType));
}

void PanelGuild::OnSet()
{
    if (!checkGuildName() || !checkGuildMsg())
        return;
    if (const std::uint32_t config = ConfigWord(); config != 0)
        GetWorker() + RoutinePtr(coConfigGuild(config));
}

// Asks the server to create the guild. The parameters are taken by value, so they stay valid while
// the coroutine waits, and the texts are read from the inputs before the first wait on the server.
Task PanelGuild::coCreateGuild(std::uint32_t config, int costType)
{
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", SocialRequests::NotDone);
        co_return;
    }
    auto request = std::make_shared<FlashAsyncRequest>(ManagerGuild::GuildRequest);
    // The writes below set the layout of the message: sub-command, name, message, config word,
    // picture and cost type. Their order and widths are part of the protocol.
    request->WriteUInt8(SubCreate);
    request->WriteString(FieldText(InputName));
    request->WriteString(FieldText(InputMsg));
    request->WriteInt32(static_cast<std::int32_t>(config));
    request->WriteInt32(ManagerGuild::Instance().ShowSkin());
    request->WriteInt32(costType);
    // The routine is kept in a variable because AnswerOf reads the answer from it after the wait.
    const RoutinePtr ask = SocialRequests::coAsk(request, false);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    // Without a reply the page stays as it is, with the typed text kept. An ack of 0 leads to the
    // chat page; any other ack is logged and shown in a box.
    if (!answer.replied)
        co_return;
    if (answer.ack == 0) {
        ChangePage(Chat, false);
        co_return;
    }
    Log::Warn("Guild Error : {0}", answer.ack);
    co_yield MsgboxCase::Instance().coShowMsgBoxAck(answer.ack);
}

Task PanelGuild::coConfigGuild(std::uint32_t config)
{
    if (NetManager::Instance().IsBlocking()) {
        Log::Warn("{0}", SocialRequests::NotDone);
        co_return;
    }
    ManagerGuild& guild = ManagerGuild::Instance();
    if (!guild.SelfGuild)
        co_return;
    const std::string message = FieldText(InputMsg);
    const std::int32_t picture = guild.ShowSkin();
    // If config, picture and message all equal the stored values, no request is sent and the page
    // changes as it does after a successful save. The picture is cast because the stored one is
    // compared as unsigned.
    if (config == guild.SelfGuild->GuildConfig && static_cast<std::uint32_t>(picture) == guild.SelfGuild->GuildPicture &&
        message == guild.SelfGuild->GuildMsg) {
        _showGuildID = guild.SelfGuildID;
        ChangePage(MemberList, false);
        co_return;
    }
    auto request = std::make_shared<FlashAsyncRequest>(ManagerGuild::GuildRequest);
    // The settings message has its own layout: sub-command, message, config word, picture. It
    // carries no name, which matches the locked name input.
    request->WriteUInt8(SubSettings);
    request->WriteString(message);
    request->WriteInt32(static_cast<std::int32_t>(config));
    request->WriteInt32(picture);
    const RoutinePtr ask = SocialRequests::coAsk(request, false);
    co_yield ask;
    const SocialRequests::Answer answer = SocialRequests::AnswerOf(ask);
    if (!answer.replied)
        co_return;
    if (answer.ack != 0) {
        Log::Warn("Guild Error : {0}", answer.ack);
        co_return;
    }
    _showGuildID = guild.SelfGuildID;
    ChangePage(MemberList, false);
}

} // namespace game
