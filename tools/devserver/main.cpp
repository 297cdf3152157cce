// devserver: the development game server on loopback.
//
//   devserver [--port N] [--seed N] [--verbose] [--content DIR] [--player FILE] [--accounts FILE] [--stages FILE]
//             [--daily-bonus FILE]
//             [--echo-voice] [--idle-timeout SECONDS] [--max-queued-bytes N] [--push FILE]
//             [--payitems FILE] [--items DIR] [--drops FILE] [--master-fight FILE]
//
// --player reads the sample player (content/devserver/sample-player.json,
// copied to the resources' devserver folder): its player id is the first
// connection's, and its login messages (DevLoginBurst) follow a returning
// player's own record in the login answer; without --accounts, where no login
// can succeed, they follow the key frame of the sample player's connection.
// --accounts reads the login fixture (content/devserver/accounts.json): the
// accounts request 3 may name; any other account is refused. Its "friends"
// section (DevFriends) makes some of them friends of each other. With it the
// account binder (DevAccountBinder) signs those accounts in over HTTP and
// prints "binder on http://127.0.0.1:<port>/accbinder" before it listens.
// With --accounts the publisher side (DevPublisher) answers the client's SDK
// layer on loopback too and prints "publisher on http://127.0.0.1:<port>/publisher":
// its notices point at this binder and the content; --payitems reads the
// pay items it sells (content/design/en/payitem.csv), whose gold a settled
// trade credits.
// --stages reads the stage table (content/design/en/stage.csv): a won stage
// result is preceded by message 372 with that stage's rewards.
// --daily-bonus reads the daily-bonus table (content/design/en/dailybonus.csv):
// a claim (request 347) of a day reached is answered after messages 91 and 372.
// --items reads the design folder (content/design/en) whose weapon.csv,
// runes.csv and usenum.csv price the item detail screen's join, break and
// refine (requests 53, 54, DevItems), and whose chest.csv and usenum.csv
// time and price the PvP chests (request 68, DevChests), and whose
// challenge.csv holds the PvP challenge events (message 66, simple command
// 331 sub-types 47 to 49, DevChallenges); without it those are refused.
// Its usenum.csv also prices the energy refill (329 sub-type 11,
// DevEnergy), which is free without it.
// --drops reads the drop table (content/design/en/drop.csv): a choice
// (request 52) of a card of the bundle on offer is taken (DevChoice);
// without it every choice is refused.
// --master-fight reads a replay file (the build records
// resources/devserver/master-fight.replay): the profile's master-fight list
// (simple command 326 of sub-type 56) holds it and the simple string command
// 335 of sub-type 3 with its id downloads it (DevProfile); without it the
// list is empty. The same command downloads a player's own replay by its id
// once the battle's upload (request 61) and header (request 77) are kept
// (DevReplays, in memory for the run).
// --port 0 (the default) picks a free port. Once it listens it prints
// "listening on 127.0.0.1:<port>" on its own line. With --content it also
// serves the files under DIR over HTTP on a free port and prints
// "content on http://127.0.0.1:<port>/" first. --echo-voice sends every
// voice packet back to its sender as the fixed partner's (a one-client test
// of voice chat). --idle-timeout (default 30) is how long a connection may
// hold part of a frame, or go without its first whole frame;
// --max-queued-bytes (default 8 MiB) how much may wait for a client that
// does not read before it is dropped. --push FILE sends the server messages
// of a message file (readable hex, see DevMessageFile.h; the fixtures of
// tests/data/messages are such files) to every connection right after its
// key frame.
#include "devserver/DevAccountBinder.h"
#include "devserver/DevContentServer.h"
#include "devserver/DevMessageFile.h"
#include "devserver/DevPublisher.h"
#include "devserver/DevServer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

int Usage()
{
    std::fprintf(stderr, "usage: devserver [--port N] [--seed N] [--verbose] [--content DIR] [--player FILE] [--accounts FILE] [--stages FILE] [--daily-bonus FILE] [--items DIR] [--echo-voice]\n"
                         "                 [--idle-timeout SECONDS] [--max-queued-bytes N] [--push FILE] [--payitems FILE] [--drops FILE]\n"
                         "                 [--master-fight FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    devserver::DevServer::Options options;
    std::string contentFolder;
    std::string pushFile;
    std::string payItemsFile;
    for (int i = 1; i < argc; ++i) {
        long long value = 0;
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            if (!ParseNumber(argv[++i], 0, 65535, value))
                return Usage();
            options.port = static_cast<int>(value);
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            if (!ParseNumber(argv[++i], 0, 0xFFFFFFFFLL, value))
                return Usage();
            options.seed = static_cast<std::uint32_t>(value);
        } else if (std::strcmp(argv[i], "--idle-timeout") == 0 && i + 1 < argc) {
            if (!ParseNumber(argv[++i], 1, 86400, value))
                return Usage();
            options.idleTimeout = std::chrono::seconds(value);
        } else if (std::strcmp(argv[i], "--max-queued-bytes") == 0 && i + 1 < argc) {
            if (!ParseNumber(argv[++i], 65536, 1LL << 32, value))
                return Usage();
            options.maxQueuedBytes = static_cast<std::size_t>(value);
        } else if (std::strcmp(argv[i], "--player") == 0 && i + 1 < argc) {
            options.samplePlayer = argv[++i];
        } else if (std::strcmp(argv[i], "--accounts") == 0 && i + 1 < argc) {
            options.accounts = argv[++i];
        } else if (std::strcmp(argv[i], "--stages") == 0 && i + 1 < argc) {
            options.stages = argv[++i];
        } else if (std::strcmp(argv[i], "--daily-bonus") == 0 && i + 1 < argc) {
            options.dailyBonus = argv[++i];
        } else if (std::strcmp(argv[i], "--items") == 0 && i + 1 < argc) {
            options.items = argv[++i];
        } else if (std::strcmp(argv[i], "--drops") == 0 && i + 1 < argc) {
            options.drops = argv[++i];
        } else if (std::strcmp(argv[i], "--master-fight") == 0 && i + 1 < argc) {
            options.masterFight = argv[++i];
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            contentFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--payitems") == 0 && i + 1 < argc) {
            payItemsFile = argv[++i];
            options.payItems = payItemsFile;
        } else if (std::strcmp(argv[i], "--push") == 0 && i + 1 < argc) {
            pushFile = argv[++i];
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            options.verbose = true;
        } else if (std::strcmp(argv[i], "--echo-voice") == 0) {
            options.echoVoice = true;
        } else {
            return Usage();
        }
    }
    devserver::DevMessageFile push;
    if (!pushFile.empty()) {
        push = devserver::DevMessageFile::Load(pushFile);
        if (!push.error.empty()) {
            std::fprintf(stderr, "devserver: %s\n", push.error.c_str());
            return 2;
        }
    }
    // One line per event even when the output is a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::unique_ptr<devserver::DevContentServer> content;
    if (!contentFolder.empty()) {
        content = std::make_unique<devserver::DevContentServer>(contentFolder);
        content->verbose = options.verbose;
        std::string error;
        if (!content->Start(error)) {
            std::fprintf(stderr, "devserver: cannot serve %s: %s\n", contentFolder.c_str(), error.c_str());
            return 1;
        }
        std::printf("content on %s\n", content->BaseUrl().c_str());
    }
    devserver::DevServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::fprintf(stderr, "devserver: cannot start on port %d: %s\n", options.port, error.c_str());
        return 1;
    }
    server.Logic().SetPushMessages(std::move(push.messages));
    const auto binder = devserver::StartAccountBinder(options.accounts, server.Port(), options.verbose);
    const auto publisher = devserver::StartPublisher(options.accounts, payItemsFile, binder ? binder->Url() : std::string(),
                                                     content ? content->BaseUrl() : std::string(), options.verbose);
    std::printf("listening on 127.0.0.1:%d\n", server.Port());
    std::fflush(stdout);
    server.Run();
    return 0;
}
