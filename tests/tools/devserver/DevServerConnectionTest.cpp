#include "devserver/DevServer.h"
#include "DevTestClient.h"

#include "net/FlashFrame.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace devserver {
namespace {

using game::FlashFrame;

// The sanitizers probe memory through a pipe of their own: in a process
// with no descriptor left they report faults that are not there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// A client on a plain non-blocking socket, so that a test can make it stop
// reading, which no real client does.
struct SocketClient {
    int fd = -1;
    WireClient wire;
    Bytes inbox;
    Bytes outbox;
    bool reading = true;

    ~SocketClient()
    {
        if (fd >= 0)
            close(fd);
    }

    // False when no descriptor is left for it or the connect fails.
    bool Connect(int port, int receiveBuffer = 0)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        if (receiveBuffer > 0)
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Loopback connects complete from the listen backlog, accepted or not.
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return false;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        return true;
    }

    void Queue(const Bytes& payload)
    {
        const Bytes frame = wire.Request(payload);
        outbox.insert(outbox.end(), frame.begin(), frame.end());
    }

    // Sends what the socket takes and reads what came; whole frames go to `wire`.
    void Pump()
    {
        while (!outbox.empty()) {
            const ssize_t sent = send(fd, outbox.data(), outbox.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                break;
            outbox.erase(outbox.begin(), outbox.begin() + sent);
        }
        if (!reading)
            return;
        std::uint8_t buffer[65536];
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
            inbox.insert(inbox.end(), buffer, buffer + got);
        for (;;) {
            int length = 0;
            if (FlashFrame::CheckHeader(inbox.data(), int(inbox.size()), length) != FlashFrame::Check::Valid ||
                int(inbox.size()) < length + FlashFrame::HeaderSize)
                return;
            const Bytes frame(inbox.begin(), inbox.begin() + length + FlashFrame::HeaderSize);
            inbox.erase(inbox.begin(), inbox.begin() + length + FlashFrame::HeaderSize);
            wire.Take(frame);
        }
    }

    bool HasKey() const { return wire.sendKey != nullptr; }
};

class DevServerConnectionTest : public ::testing::Test {
protected:
    void Start(DevServer::Options options = {})
    {
        server = std::make_unique<DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // Polls the server and the clients until `done` or 5 s of real time:
    // a bound for sockets, not a time-out under test.
    bool RunUntil(const std::function<bool()>& done, std::vector<SocketClient*> clients)
    {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < bound) {
            server->Poll();
            for (SocketClient* client : clients)
                client->Pump();
            if (done())
                return true;
        }
        return false;
    }

    std::unique_ptr<DevServer> server;
};

// Lowers the soft descriptor limit of the test process for its lifetime.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t headroom)
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = OpenDescriptors() + headroom;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

    static rlim_t OpenDescriptors()
    {
        rlim_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)entry;
            ++count;
        }
        return count;
    }

private:
    rlimit saved_{};
};

TEST_F(DevServerConnectionTest, AcceptingGoesOnAfterTheDescriptorLimitWasReached)
{
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers need descriptors of their own";
    Start();
    {
        DescriptorLimit limit(6);
        std::vector<std::unique_ptr<SocketClient>> burst;
        // The clients take every descriptor left before the server accepts.
        for (int i = 0; i < 12; ++i) {
            auto client = std::make_unique<SocketClient>();
            if (!client->Connect(server->Port()))
                break;
            burst.push_back(std::move(client));
        }
        for (int i = 0; i < 10; ++i)
            server->Poll();
        // The burst outgrew what the process may hold: accepts failed.
        ASSERT_GE(burst.size(), 3u);
        ASSERT_LT(server->ConnectionCount(), burst.size());
        burst.clear();

        SocketClient late;
        ASSERT_TRUE(late.Connect(server->Port()));
        EXPECT_TRUE(RunUntil([&] { return late.HasKey(); }, {&late})) << "the server stopped accepting";
        EXPECT_EQ(late.wire.receiveKey.size(), 16u);
    }
}

TEST_F(DevServerConnectionTest, AClientThatDoesNotReadIsDroppedAtTheQueueBoundWhileOthersAreServed)
{
    DevServer::Options options;
    options.maxQueuedBytes = 256 * 1024;
    Start(options);
    SocketClient deaf;
    SocketClient reader;
    ASSERT_TRUE(deaf.Connect(server->Port(), 4096));
    ASSERT_TRUE(reader.Connect(server->Port()));
    ASSERT_TRUE(RunUntil([&] { return deaf.HasKey() && reader.HasKey(); }, {&deaf, &reader}));

    // The deaf client joins a battle, so its own passes come back to it.
    deaf.Queue({0x55, 0x81, 0x01, 0x80, 0x10, 0x27, 0, 0, 0x01, 0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return deaf.wire.messages.size() == 1; }, {&deaf}));
    deaf.reading = false;

    Bytes pass{0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x00};
    pass.resize(60000, 0x5A);
    std::size_t largestQueue = 0;
    std::uint16_t serial = 0;
    int rounds = 0;
    for (; rounds < 400 && server->ConnectionCount() == 2; ++rounds) {
        if (deaf.outbox.size() < 2 * pass.size()) {
            ++serial;
            pass[2] = static_cast<std::uint8_t>(serial);
            pass[3] = static_cast<std::uint8_t>(serial >> 8);
            deaf.Queue(pass);
        }
        const std::uint8_t stamp = static_cast<std::uint8_t>(rounds);
        reader.Queue({0x06, 0x00, stamp, 0x00});
        ASSERT_TRUE(RunUntil(
            [&] {
                largestQueue = std::max(largestQueue, server->QueuedBytes());
                return !reader.wire.messages.empty() && reader.wire.messages.back() == Bytes{0x09, 0x00, stamp, 0x00};
            },
            {&deaf, &reader}))
            << "round " << rounds << ": the reading client was not served";
    }
    EXPECT_EQ(server->ConnectionCount(), 1u) << "the deaf client is still served after " << rounds << " rounds";
    EXPECT_LE(largestQueue, options.maxQueuedBytes);
    EXPECT_EQ(reader.wire.messages.size(), std::size_t(rounds));
}

TEST_F(DevServerConnectionTest, ASilentConnectionIsClosedAfterTheIdleTimeOutAndAnIdleSessionStays)
{
    Start();
    std::chrono::milliseconds now{0};
    server->Logic().SetClock([&] { return now; });
    SocketClient silent;
    SocketClient idle;
    ASSERT_TRUE(silent.Connect(server->Port()));
    ASSERT_TRUE(idle.Connect(server->Port()));
    ASSERT_TRUE(RunUntil([&] { return silent.HasKey() && idle.HasKey(); }, {&silent, &idle}));
    idle.Queue({0x06, 0x00, 0x01, 0x00});
    ASSERT_TRUE(RunUntil([&] { return idle.wire.messages.size() == 1; }, {&idle}));
    now += DevServerLogic::DefaultIdleTimeout;
    server->Poll();
    EXPECT_EQ(server->ConnectionCount(), 1u);
    char byte = 0;
    EXPECT_TRUE(RunUntil([&] { return recv(silent.fd, &byte, 1, 0) == 0; }, {})) << "the server closed it";
}

} // namespace
} // namespace devserver
