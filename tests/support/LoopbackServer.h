#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/scene/World.h"

struct ssl_st;

// A real server on a free port of 127.0.0.1, for as long as it lives. It serves one connection after another on a
// thread of its own, and closes each when the script returns.
class LoopbackServer {
 public:
  class Peer {
   public:
    // Empty once the client has gone.
    std::string Read();
    void Write(std::string_view bytes);
    // The head and the body of one HTTP request.
    std::string ReadRequest();
    void Respond(int status, const std::string& body);
    // Says nothing until the client has gone.
    void Hang();

   private:
    friend class LoopbackServer;
    int socket_ = -1;
    ssl_st* tls_ = nullptr;
  };
  using Script = std::function<void(Peer&)>;
  enum class Security { Plain, SelfSignedTls };

  explicit LoopbackServer(Script script, Security security = Security::Plain);
  ~LoopbackServer();

  static Script Answering(int status, std::string body);

  int Port() const { return port_; }
  std::string Url() const;

 private:
  void Serve(const Script& script) const;

  Security security_;
  int listener_;
  int port_;
  std::thread thread_;
};

// Steps the world until the network has done its part. The test's time-out ends a wait in vain.
inline void StepUntil(const std::function<bool()>& done) {
  while (!done()) {
    Engine::World::Current().Step();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}
