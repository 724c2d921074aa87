#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// One IPv4 TCP connection that never blocks. It has no thread and no callbacks: its owner polls it, so the owner may
// drop it at any moment.
class TcpConnection {
 public:
  enum class State {
    Connecting,
    Connected,
    // It never came about.
    Failed,
    // Ended by the peer, or by an error if there is an ErrorText.
    Closed,
  };

  // To a numeric address: no name is looked up.
  TcpConnection(const std::string& address, int port);
  ~TcpConnection();

  // Gets on with connecting and sending, and returns what has been received since the last call.
  std::string Poll();
  // Queued behind what was sent before.
  void Send(std::string_view bytes);

  State GetState() const;
  const std::string& ErrorText() const;

 private:
  struct Socket;
  std::unique_ptr<Socket> socket_;
};

}  // namespace Engine
