/*
 * Drives one asio socket from its owner's calls, with no thread of its own. Connecting, reading
 * and writing are chains of handlers that start one another, and they run only inside Poll. They
 * share the Socket's state and buffers: reads add to `received` until Poll hands it out, while
 * Send fills `queued`.
 */
#include "engine/net/TcpConnection.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <utility>

namespace Engine {
namespace {

// A peer that floods the connection must not hold up the frame.
constexpr int kMostStepsPerPoll = 64;

}  // namespace

struct TcpConnection::Socket {
  void Connect(const asio::ip::tcp::endpoint& peer) {
    stream.async_connect(peer, [this](asio::error_code error) {
      if (error) return End(State::Failed, error.message());
      state = State::Connected;
      Receive();
      SendQueued();
    });
  }

  // Starts itself again after each success, so one read is always pending while connected. That
  // also keeps the context from running out of work and stopping.
  void Receive() {
    stream.async_read_some(asio::buffer(chunk), [this](asio::error_code error, size_t size) {
      // An orderly end by the peer leaves the text empty, which tells it from an error.
      if (error) return End(State::Closed, error == asio::error::eof ? "" : error.message());
      received.append(chunk.data(), size);
      Receive();
    });
  }

  // One write at a time, or the bytes of two could interleave.
  void SendQueued() {
    // Bytes sent too early stay in `queued` until the connect handler calls this.
    if (state != State::Connected || !sending.empty() || queued.empty()) return;
    // asio reads from `sending` until the write is done, so new bytes must go elsewhere. Clearing
    // it afterwards is what lets the next write start.
    sending.swap(queued);
    asio::async_write(stream, asio::buffer(sending), [this](asio::error_code error, size_t) {
      if (error) return End(State::Closed, error.message());
      sending.clear();
      SendQueued();
    });
  }

  void End(State end, std::string reason) {
    // The first end counts: a broken connection can fail both the read and the write, and the
    // second must not replace the reason.
    if (state == State::Failed || state == State::Closed) return;
    state = end;
    errorText = std::move(reason);
  }

  State state = State::Connecting;
  std::string errorText, received, queued, sending;
  std::array<char, 1024> chunk;
  asio::io_context context{1};
  asio::ip::tcp::socket stream{context};
};

TcpConnection::TcpConnection(const std::string& address, int port) : socket_(std::make_unique<Socket>()) {
  asio::error_code error;
  const auto ip = asio::ip::make_address_v4(address, error);
  if (error || !std::in_range<uint16_t>(port))
    socket_->End(State::Failed, "not an IPv4 address and port");
  else
    socket_->Connect({ip, static_cast<uint16_t>(port)});
}

TcpConnection::~TcpConnection() = default;

std::string TcpConnection::Poll() {
  // A poll that sees the connection come about ends there, so that the owner sees every state.
  const State before = socket_->state;
  // `poll_one` runs at most one ready handler and never waits. With chunks of 1024 bytes, 64 steps
  // take in at most 64 KiB.
  for (int step = 0; step < kMostStepsPerPoll && socket_->state == before; ++step)
    if (socket_->context.poll_one() == 0) break;
  return std::exchange(socket_->received, {});
}

void TcpConnection::Send(std::string_view bytes) {
  socket_->queued += bytes;
  socket_->SendQueued();
}

TcpConnection::State TcpConnection::GetState() const { return socket_->state; }

const std::string& TcpConnection::ErrorText() const { return socket_->errorText; }

}  // namespace Engine
