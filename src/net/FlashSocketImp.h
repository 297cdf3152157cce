#pragma once

#include "core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class FlashCryptStream;

// The client's one TCP connection to the game server. Every operation is a
// routine that starts an asynchronous socket operation and then, once per
// frame when stepped, polls the socket layer for its completion or its
// deadline: no thread of our own. An operation never reports failure by a
// result: it closes the socket, logs a warning and ends; its caller looks at
// the socket afterwards. Deadlines are on the engine's game time.
class FlashSocketImp {
public:
    static constexpr float DefaultTimeout = 30.0f;
    static constexpr float ResolveTimeout = 10.0f;
    static constexpr float ConnectTimeout = 15.0f;

    FlashSocketImp();
    ~FlashSocketImp();
    FlashSocketImp(const FlashSocketImp&) = delete;
    FlashSocketImp& operator=(const FlashSocketImp&) = delete;

    float SendTimeout() const { return sendTimeout_; }
    // 0 or less makes the running deadline infinite; otherwise the running
    // deadline is shortened to at most now + seconds.
    void SetSendTimeout(float seconds);
    float ReceiveTimeout() const { return receiveTimeout_; }
    void SetReceiveTimeout(float seconds);

    bool Connected() const;
    // Closes and drops the socket and discards every buffered byte; no log line.
    void Close();
    void Dispose() { Close(); }

    // Resolves the name (an address literal is connected without a look-up)
    // and connects to its first address.
    RoutinePtr ConnectAsync(std::string hostNameOrAddress, int port);
    // Sends one frame made from `stream`, positioned at its flag byte. The
    // stream must outlive the routine.
    RoutinePtr SendAsync(FlashCryptStream& stream);
    // Receives exactly one frame and writes its flag byte and payload into
    // `stream`. `timeout` above 0 bounds the whole call; otherwise a call
    // that starts with nothing buffered waits however long the frame takes,
    // and one that starts with part of a frame buffered gets ReceiveTimeout.
    RoutinePtr ReceiveAsync(FlashCryptStream& stream, float timeout);

    // Bytes received and not yet delivered (tests and diagnostics).
    int BufferedBytes() const;
    // The address of the far end as text, empty without a connection.
    std::string RemoteEndpoint() const;

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
    float sendTimeout_ = DefaultTimeout;
    float receiveTimeout_ = DefaultTimeout;
};

} // namespace game
