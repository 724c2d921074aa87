#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "bridge/net/FrameReader.h"
#include "core/Prelude.h"

namespace Tolvan {

enum class SocketStatus { None, CONNECTING, CONNECTED, FAILED, CLOSE };

// A client for a message server over one TCP connection. Its callbacks run on the main thread, where they may
// disconnect, connect again or destroy the client. Nothing reconnects by itself.
class SocketClient : public Object {
 public:
  explicit SocketClient(std::string name, int headLength = FrameReader::kHeaderLength);
  ~SocketClient() override;

  SocketStatus status() const { return currentStatus; }
  bool isConnected() const { return currentStatus == SocketStatus::CONNECTED; }

  // To a numeric IPv4 address.
  void connect(const std::string& ipStr, int port);
  // As they are, with no header added. Ignored unless connected.
  void sendMsg(std::string_view bytes);
  // The one operation that another thread may call; it then takes effect before anything more is delivered.
  void disConnect();

  Callback<> onOpen, onClose, onError;
  // The message's id and body.
  Callback<int, const std::string&> onMessage;

 private:
  struct Session;

  void Poll();
  void onReceiveMessage(const FrameReader::Frame& frame) { onMessage(frame.msgId, frame.body); }
  void resetData();
  void setStatus(SocketStatus type, std::string_view str);

  std::string name;
  int headLength;
  std::unique_ptr<Session> session;
  std::atomic<SocketStatus> currentStatus = SocketStatus::None;
  std::atomic<bool> closeRequested = false;
  const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace Tolvan
