#include "devserver/DevServer.h"

#include <asio.hpp>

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
        , logic(options.seed, [this](int session, std::vector<std::uint8_t> frame) { Transmit(session, std::move(frame)); },
                [this](const std::string& line) {
                    if (this->options.verbose)
                        std::printf("%s\n", line.c_str());
                })
    {
        logic.SetEchoVoice(options.echoVoice);
    }

    struct Connection {
        asio::ip::tcp::socket socket;
        std::array<std::uint8_t, 16384> readBuffer{};
        std::deque<std::vector<std::uint8_t>> outgoing;
        bool writing = false;
        explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    };

    void Accept()
    {
        acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error)
                return;
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket));
            // The session must exist before its key frame is queued.
            pendingConnection = connection;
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
        connection->socket.async_read_some(asio::buffer(connection->readBuffer),
                                           [this, session, connection](const asio::error_code& error, std::size_t bytes) {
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
        if (!connection)
            return;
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
                              connection->outgoing.pop_front();
                              Flush(session);
                          });
    }

    void Drop(int session)
    {
        auto found = connections.find(session);
        if (found == connections.end())
            return;
        asio::error_code ignored;
        found->second->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        found->second->socket.close(ignored);
        connections.erase(found);
        logic.Close(session);
    }

    Options options;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    DevServerLogic logic;
    std::map<int, std::shared_ptr<Connection>> connections;
    std::shared_ptr<Connection> pendingConnection;
};

DevServer::DevServer(Options options) : impl_(std::make_unique<Impl>(options)) {}

DevServer::~DevServer() = default;

bool DevServer::Start(std::string& error)
{
    if (!impl_->options.samplePlayer.empty()) {
        std::ifstream in(impl_->options.samplePlayer, std::ios::binary);
        if (!in.is_open()) {
            error = "the sample player " + impl_->options.samplePlayer + " cannot be read";
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (!impl_->logic.LoadSamplePlayer(text.str(), error))
            return false;
    }
    asio::error_code code;
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(impl_->options.port));
    impl_->acceptor.open(endpoint.protocol(), code);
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
    return impl_->acceptor.local_endpoint(ignored).port();
}

void DevServer::Poll()
{
    if (impl_->io.stopped())
        impl_->io.restart();
    impl_->io.poll();
}

void DevServer::Run()
{
    asio::signal_set signals(impl_->io, SIGINT, SIGTERM);
    signals.async_wait([this](const asio::error_code&, int) { impl_->io.stop(); });
    impl_->io.run();
}

DevServerLogic& DevServer::Logic()
{
    return impl_->logic;
}

} // namespace devserver
