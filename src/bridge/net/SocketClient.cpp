/*
 * Drives one TCP session by polling in the Messages phase. connect creates the Session, Poll moves
 * received bytes through the FrameReader to onMessage, and setStatus drops the session on FAILED
 * or CLOSE before the matching callback runs. A close requested on another thread waits for the
 * next Poll.
 */
#include "bridge/net/SocketClient.h"

#include "engine/net/TcpConnection.h"

namespace Tolvan {

// It is an Object so that Poll can hold a Ref to it and notice when a callback has ended it.
struct SocketClient::Session : Object {
  Session(const std::string& ip, int port, int headLength) : socket(ip, port), frames(headLength) {}

  TcpConnection socket;
  FrameReader frames;
};

SocketClient::SocketClient(std::string name, int headLength) : name(std::move(name)), headLength(headLength) {
  World::Current().On(Phase::Messages, {this, &SocketClient::Poll});
}

// Defined here because Session is incomplete in the header, where unique_ptr could not delete it.
SocketClient::~SocketClient() = default;

void SocketClient::connect(const std::string& ipStr, int port) {
  if (session) return Log::Error("重复连接socket");
  closeRequested = false;
  session = std::make_unique<Session>(ipStr, port, headLength);
  setStatus(SocketStatus::CONNECTING, fmt::format("connect{}:{}", ipStr, port));
}

void SocketClient::sendMsg(std::string_view bytes) {
  if (isConnected()) session->socket.Send(bytes);
}

void SocketClient::disConnect() {
  const bool onMainThread = std::this_thread::get_id() == mainThread;
  closeRequested = !onMainThread;
  // Closing twice reports once, so onClose may itself disconnect.
  if (onMainThread && currentStatus != SocketStatus::CLOSE) setStatus(SocketStatus::CLOSE, "手动关闭连接");
}

void SocketClient::Poll() {
  using State = TcpConnection::State;
  if (closeRequested) return disConnect();
  if (!session) return;
  // Any callback may end the session, or the client with it.
  const Ref<Session> current = *session;
  current->frames.Append(current->socket.Poll());
  const State state = current->socket.GetState();
  const std::string error = current->socket.ErrorText();

  if (state == State::Failed) return setStatus(SocketStatus::FAILED, error);
  // Bytes that came with the connection stay in the FrameReader until the next Poll, so onOpen
  // runs before their onMessage.
  if (state == State::Connected && !isConnected()) return setStatus(SocketStatus::CONNECTED, "success");
  while (const auto frame = current->frames.Next()) {
    Guarded([&] { onReceiveMessage(*frame); });
    // When current is gone the client may be too, so closeRequested, a member, must be tested
    // second.
    if (!current || closeRequested) return;
  }
  // Reached after the complete frames are delivered, so messages that arrived just before the
  // server closed still get through.
  if (current->frames.IsBroken())
    setStatus(SocketStatus::CLOSE, "a message of negative length");
  else if (state == State::Closed)
    setStatus(SocketStatus::CLOSE, error.empty() ? "空数据 主动断开连接" : error);
}

void SocketClient::resetData() {
  Log::Error("{}=重置socket数据", name);
  session.reset();
}

void SocketClient::setStatus(SocketStatus type, std::string_view str) {
  // Indexed by the enumerator's value, so the order must follow SocketStatus.
  constexpr std::string_view kNames[] = {"None", "CONNECTING", "CONNECTED", "FAILED", "CLOSE"};
  currentStatus = type;
  Log::Error("{}_______{}", kNames[static_cast<int>(type)], str);
  // In each branch the callback comes last, because it may destroy the client and no member may be
  // touched after it.
  if (type == SocketStatus::CONNECTED) {
    onOpen();
  } else if (type == SocketStatus::FAILED) {
    session.reset();
    onError();
  } else if (type == SocketStatus::CLOSE) {
    resetData();
    onClose();
  }
}

}  // namespace Tolvan
