/*
 * Carries bytes between TCP clients and the server logic, which knows a client only by its session
 * number. Read feeds received bytes to the logic; the logic's frames come back through Transmit
 * into a queue per connection, which Flush writes out one frame at a time. The handlers share one
 * io_context and take no locks, so Poll or Run must be called from one thread at a time. Start
 * loads the configured data and opens the listener, after which either Poll, called repeatedly, or
 * the blocking Run drives the server.
 */
#include "devserver/DevServer.h"

#include <asio.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

namespace devserver {

class DevServer::Impl {
public:
    explicit Impl(Options options)
        : options(options)
        , acceptor(io)
        , acceptRetry(io)
        , idleSweep(io)
        , logic(options.seed, [this](int session, std::vector<std::uint8_t> frame) { Transmit(session, std::move(frame)); },
                [this](const std::string& line) {
                    // Inside the lambda the member must be named through this, as the
                    // constructor's parameter of the same name hides it and is gone by the time a
                    // line is logged.
                    if (this->options.verbose)
                        std::printf("%s\n", line.c_str());
                })
    {
        logic.SetEchoVoice(options.echoVoice);
    }

    struct Connection {
        asio::ip::tcp::socket socket;
        std::array<std::uint8_t, 16384> readBuffer{};
        // Appending to a deque leaves its front element in place, so the buffer of a running write
        // stays valid while Transmit queues more.
        std::deque<std::vector<std::uint8_t>> outgoing;
        // The bytes in outgoing, including the frame now being written, which counts until its
        // write completes.
        std::size_t queuedBytes = 0;
        bool writing = false;
        // Its queue passed the bound: nothing more is queued and it is
        // dropped once the handler that noticed has returned.
        bool overflowed = false;
        explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    };

    // One accept is outstanding at a time. The handler arms the next one itself, or leaves that to
    // the retry timer after an error.
    void Accept()
    {
        acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor.is_open())
                return;
            if (error) {
                // Out of descriptors, say: the waiting connection stays in
                // the backlog, so try again shortly rather than spin.
                if (!acceptFailing)
                    std::fprintf(stderr, "devserver: accept failed (%s); accepting goes on\n", error.message().c_str());
                // Makes a run of failures log one line at its start and one when accepting works
                // again.
                acceptFailing = true;
                acceptRetry.expires_after(AcceptRetryDelay);
                acceptRetry.async_wait([this](const asio::error_code& waited) {
                    if (!waited)
                        Accept();
                });
                return;
            }
            if (acceptFailing)
                std::fprintf(stderr, "devserver: accepting again\n");
            acceptFailing = false;
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket));
            // The session must exist before its key frame is queued.
            pendingConnection = connection;
            // A frame sent from inside Open finds no map entry yet, so Transmit puts it on
            // pendingConnection. The Flush below sends it once the session is in the map.
            const int session = logic.Open();
            pendingConnection.reset();
            connections[session] = connection;
            Flush(session);
            Read(session);
            Accept();
        });
    }

    void Read(int session)
    {
        auto found = connections.find(session);
        if (found == connections.end())
            return;
        auto connection = found->second;
        // The handler holds the connection by shared_ptr, so the read buffer outlives a Drop while
        // the read is still pending. The next read starts only after Receive has returned, since
        // it overwrites the same buffer.
        connection->socket.async_read_some(asio::buffer(connection->readBuffer),
                                           [this, session, connection](const asio::error_code& error, std::size_t bytes) {
                                               // The session was dropped while this read was
                                               // pending; its end has been handled there.
                                               if (!connections.count(session))
                                                   return;
                                               if (error || bytes == 0 ||
                                                   !logic.Receive(session, std::span(connection->readBuffer.data(), bytes))) {
                                                   Drop(session);
                                                   return;
                                               }
                                               Read(session);
                                           });
    }

    void Transmit(int session, std::vector<std::uint8_t> frame)
    {
        auto found = connections.find(session);
        auto connection = found != connections.end() ? found->second : pendingConnection;
        if (!connection || connection->overflowed)
            return;
        // The new frame counts too: with a bound of 1000 and 900 bytes queued, a frame of 100
        // still fits and one of 101 does not.
        if (connection->queuedBytes + frame.size() > options.maxQueuedBytes) {
            // A client that does not read: the others go on being served.
            // It cannot be dropped here, inside the logic's own call.
            std::fprintf(stderr, "devserver: session %d reads too slowly (%zu bytes queued); dropped\n", session,
                         connection->queuedBytes);
            connection->overflowed = true;
            // A posted handler never runs inside this call, so the logic finishes its work on the
            // session before Close reaches it. During Open it also gives Accept time to enter the
            // session in the map.
            asio::post(io, [this, session] { Drop(session); });
            return;
        }
        connection->queuedBytes += frame.size();
        connection->outgoing.push_back(std::move(frame));
        if (found != connections.end())
            Flush(session);
    }

    void Flush(int session)
    {
        auto found = connections.find(session);
        if (found == connections.end())
            return;
        auto connection = found->second;
        // Only one write may run per socket, as overlapping ones could mix their bytes. A frame
        // queued meanwhile is picked up when the completion handler calls Flush again.
        if (connection->writing || connection->outgoing.empty())
            return;
        connection->writing = true;
        asio::async_write(connection->socket, asio::buffer(connection->outgoing.front()),
                          [this, session, connection](const asio::error_code& error, std::size_t) {
                              connection->writing = false;
                              if (!connections.count(session))
                                  return;
                              if (error) {
                                  Drop(session);
                                  return;
                              }
                              // The frame may leave the queue only now, because the write was
                              // reading from its memory.
                              connection->queuedBytes -= connection->outgoing.front().size();
                              connection->outgoing.pop_front();
                              Flush(session);
                          });
    }

    // May be called again for the same session: the second call finds no entry and returns.
    // Closing the socket ends pending reads and writes, whose handlers then see the session gone.
    void Drop(int session)
    {
        auto found = connections.find(session);
        if (found == connections.end())
            return;
        asio::error_code ignored;
        found->second->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        found->second->socket.close(ignored);
        // Erased before the logic is told, so that a frame it sends during Close finds no
        // connection and is discarded.
        connections.erase(found);
        logic.Close(session);
    }

    void CloseOverdue()
    {
        for (int session : logic.Overdue()) {
            if (options.verbose)
                std::printf("session %d sent no whole frame in time; closed\n", session);
            Drop(session);
        }
    }

    // Stands in for Poll's housekeeping while Run blocks. The timer is set again after the work,
    // so sweeps never overlap.
    void SweepEvery(std::chrono::milliseconds period)
    {
        idleSweep.expires_after(period);
        idleSweep.async_wait([this, period](const asio::error_code& error) {
            if (error)
                return;
            CloseOverdue();
            logic.Tick();
            SweepEvery(period);
        });
    }

    Options options;
    // Declared before the acceptor, timers and connections because they are tied to it: it is
    // built before them and destroyed after them.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    asio::steady_timer idleSweep;
    bool acceptFailing = false;
    DevServerLogic logic;
    std::map<int, std::shared_ptr<Connection>> connections;
    std::shared_ptr<Connection> pendingConnection;
};

DevServer::DevServer(Options options) : impl_(std::make_unique<Impl>(options))
{
    impl_->logic.SetIdleTimeout(options.idleTimeout);
}

// Defaulted here, where Impl is a complete type, as the unique_ptr needs to delete it.
DevServer::~DevServer() = default;

namespace {

bool ReadWholeFile(const std::string& path, const char* what, std::string& text, std::string& error)
{
    // Binary mode keeps the bytes as they are, without newline translation. On failure text stays
    // untouched; an empty file counts as read and gives an empty text.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = std::string(what) + " " + path + " cannot be read";
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return true;
}

} // namespace

// Data files come before the listener, so a file that fails to load leaves no port open. An empty
// option path skips its step. On failure, what was loaded earlier stays in the logic.
bool DevServer::Start(std::string& error)
{
    std::string text;
    if (!impl_->options.samplePlayer.empty() &&
        (!ReadWholeFile(impl_->options.samplePlayer, "the sample player", text, error) ||
         !impl_->logic.LoadSamplePlayer(text, error)))
        return false;
    if (!impl_->options.accounts.empty() &&
        (!ReadWholeFile(impl_->options.accounts, "the accounts", text, error) || !impl_->logic.LoadAccounts(text, error)))
        return false;
    if (!impl_->options.stages.empty()) {
        // Loaded into a local first, so a failed load never reaches the logic; the daily bonus
        // below works the same way.
        DevStageRewards rewards;
        if (!rewards.Load(impl_->options.stages, error))
            return false;
        impl_->logic.SetStageRewards(std::move(rewards));
    }
    if (!impl_->options.dailyBonus.empty()) {
        DevDailyBonus bonus;
        if (!bonus.Load(impl_->options.dailyBonus, error))
            return false;
        impl_->logic.SetDailyBonus(std::move(bonus));
    }
    // One reading of usenum.csv serves both the rename and the energy prices, so text must not be
    // reused between the two calls.
    if (!impl_->options.items.empty() &&
        (!impl_->logic.Items().Load(impl_->options.items, error) ||
         !ReadWholeFile(impl_->options.items + "/usenum.csv", "the use numbers", text, error) ||
         !impl_->logic.Renames().LoadPrices(text, error) || !impl_->logic.Energy().LoadPrices(text, error)))
        return false;
    if (!impl_->options.items.empty()) {
        std::string chests;
        if (!ReadWholeFile(impl_->options.items + "/chest.csv", "the chests", chests, error) ||
            !ReadWholeFile(impl_->options.items + "/usenum.csv", "the use numbers", text, error) ||
            !impl_->logic.Chests().Load(chests, text, error))
            return false;
        std::string challenges;
        if (!ReadWholeFile(impl_->options.items + "/challenge.csv", "the challenges", challenges, error) ||
            !impl_->logic.Challenges().Load(challenges, error))
            return false;
    }
    if (!impl_->options.payItems.empty() &&
        (!ReadWholeFile(impl_->options.payItems, "the pay items", text, error) ||
         !impl_->logic.PayStore().LoadPayItems(text, error)))
        return false;
    if (!impl_->options.drops.empty() && !impl_->logic.Choice().Load(impl_->options.drops, error))
        return false;
    if (!impl_->options.masterFight.empty() && !impl_->logic.Profile().LoadMasterFight(impl_->options.masterFight, error))
        return false;
    asio::error_code code;
    // Bound to the loopback address, so only programs on the same machine can connect. With port 0
    // the system picks a free one, which Port then reports.
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(impl_->options.port));
    impl_->acceptor.open(endpoint.protocol(), code);
    // Each step runs only if those before it succeeded, which leaves the first error in code for
    // the message. The reuse option has to be set before bind to have an effect.
    if (!code)
        impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), code);
    if (!code)
        impl_->acceptor.bind(endpoint, code);
    if (!code)
        impl_->acceptor.listen(asio::socket_base::max_listen_connections, code);
    if (code) {
        error = code.message();
        return false;
    }
    impl_->Accept();
    return true;
}

int DevServer::Port() const
{
    asio::error_code ignored;
    // Gives 0 while the acceptor is not open, since the failed query returns an empty endpoint.
    return impl_->acceptor.local_endpoint(ignored).port();
}

void DevServer::Poll()
{
    // An io_context that has run out of work counts as stopped, and poll would then return at once
    // without running handlers added since.
    if (impl_->io.stopped())
        impl_->io.restart();
    // Runs only the handlers that are ready and does not wait, so the overdue check and the tick
    // happen once per call.
    impl_->io.poll();
    impl_->CloseOverdue();
    impl_->logic.Tick();
}

void DevServer::Run()
{
    asio::signal_set signals(impl_->io, SIGINT, SIGTERM);
    signals.async_wait([this](const asio::error_code&, int) { impl_->io.stop(); });
    // A quarter of the idle timeout, within limits: 400 ms gives a sweep every 100 ms, 20 ms is
    // raised from 5 to 10, and 60 s is cut from 15 s to 250 ms.
    impl_->SweepEvery(std::clamp(impl_->options.idleTimeout / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(250)));
    impl_->io.run();
}

DevServerLogic& DevServer::Logic()
{
    return impl_->logic;
}

std::size_t DevServer::QueuedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [session, connection] : impl_->connections)
        bytes += connection->queuedBytes;
    return bytes;
}

std::size_t DevServer::ConnectionCount() const
{
    // A connection that has overflowed is still counted until its posted Drop has run.
    return impl_->connections.size();
}

} // namespace devserver
