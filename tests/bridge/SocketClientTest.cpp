/*
 * Tests the framing of a byte stream and the client that carries it. FrameReader is fed directly,
 * with one stream cut in different ways; SocketClient talks to loopback peers, and its callbacks
 * append to a shared log whose order the tests compare. A peer whose script returns closes the
 * connection, while one that hangs leaves the closing to the client. The heartbeat is tested by
 * game time alone, without a socket.
 */
#include "bridge/net/SocketClient.h"

#include "bridge/net/SocketHearBeat.h"
#include "support/Damage.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using Peer = LoopbackServer::Peer;

// Writes two 32-bit numbers, lowest byte first. Frame(1, "one") is therefore 01 00 00 00, 03 00 00
// 00 and the three letters, 11 bytes in all; an id of -2 starts with FE FF FF FF.
std::string Header(int id, int length) {
  std::string bytes;
  for (const int number : {id, length})
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
  return bytes;
}
std::string Frame(int id, const std::string& body) { return Header(id, static_cast<int>(body.size())) + body; }

// Covers a negative id, an empty body and an id too large for 16 bits.
const std::string kStream = Frame(1, "one") + Frame(-2, "") + Frame(70000, "three");

TEST(FrameReaderTest, FindsTheSameFramesHoweverTheStreamIsCut) {
  // All three settings must read the same eight-byte header.
  for (const int headLength : {-1, 4, 8}) {
    // Pieces run from single bytes, which split every number, to all 32 bytes at once, where one
    // Append completes three frames. That is why Next is called until it returns nothing.
    for (size_t piece = 1; piece <= kStream.size(); ++piece) {
      FrameReader reader(headLength);
      std::string found;
      for (size_t at = 0; at < kStream.size(); at += piece) {
        reader.Append(kStream.substr(at, piece));
        while (const auto frame = reader.Next()) found += fmt::format("{}:{} ", frame->msgId, frame->body);
      }
      EXPECT_EQ(found, "1:one -2: 70000:three ") << piece;
    }
  }
}

class SocketClientTest : public WorldTest {
 protected:
  SocketClientTest() {
    client->onOpen = Note("open");
    client->onClose = Note("close");
    client->onError = Note("error");
    client->onMessage = {this, [this](int id, const std::string& body) {
                           heard.push_back(fmt::format("{}:{}", id, body));
                           // Comes last because it may disconnect or even destroy the client.
                           afterMessage();
                         }};
  }
  // Every change of state is logged as an error.
  ~SocketClientTest() override { errors.Take(); }

  Callback<> Note(std::string what) {
    return {this, [this, what] { heard.push_back(what); }};
  }
  void Serve(LoopbackServer::Script script) { server.emplace(std::move(script)); }
  void ServeAndHang(std::string bytes) {
    // Captures a copy, since the script runs after this function has returned.
    Serve([bytes](Peer& peer) {
      peer.Write(bytes);
      peer.Hang();
    });
  }
  void RunConnection(const std::string& address, int port) {
    heard.clear();
    client->connect(address, port);
    // The client may have been destroyed by its own callback, so it is tested before use.
    StepUntil([&] { return !client || (client->status() != SocketStatus::CONNECTING && !client->isConnected()); });
  }
  void RunConnection() { RunConnection("127.0.0.1", server->Port()); }

  std::optional<LoopbackServer> server;
  std::optional<SocketClient> client{"test"};
  std::vector<std::string> heard;
  std::function<void()> afterMessage = [] {};
};

TEST_F(SocketClientTest, SendsInOrderAndDeliversAllThatCameBeforeTheClose) {
  const std::string large = Frame(5, std::string(300000, 'x'));
  Serve([&](Peer& peer) {
    std::string all;
    while (all.size() < large.size() + kStream.size()) all += peer.Read();
    peer.Write(all);
  });
  client->sendMsg("too early");
  client->onOpen = {this, [&] {
                      // Connecting again while open must be refused with a log entry and leave the
                      // connection intact; port 1 is not tried.
                      client->connect("127.0.0.1", 1);
                      client->sendMsg(large);
                      client->sendMsg(kStream);
                    }};
  RunConnection();
  // 300002 is the 300000 letters plus "5:". The text sent before the connection opened must be
  // dropped, as it would shift all the frames behind it. No "open" appears because onOpen was
  // replaced.
  EXPECT_THAT(heard, ElementsAre(SizeIs(300002), "1:one", "-2:", "70000:three", "close"));
  EXPECT_THAT(errors.Take(), Contains("重复连接socket"));
}

TEST_F(SocketClientTest, FailsOnABadAddressAndCanConnectAfterwards) {
  Serve([](Peer&) {});
  const int unused = LoopbackServer(&Peer::Hang).Port();
  const std::pair<std::string, int> bad[] = {
      {"localhost", 80}, {"127.0.0.1", server->Port() + 65536}, {"127.0.0.1", unused}};
  for (const auto& [address, port] : bad) {
    RunConnection(address, port);
    EXPECT_THAT(heard, ElementsAre("error")) << address;
    EXPECT_EQ(client->status(), SocketStatus::FAILED);
  }
  RunConnection();
  EXPECT_THAT(heard, ElementsAre("open", "close"));
}

TEST_F(SocketClientTest, ANegativeLengthClosesTheConnection) {
  // The peer stays connected, so the close must come from the client. The valid frames behind the
  // bad header are not read.
  ServeAndHang(Frame(1, "one") + Header(2, -1) + kStream);
  RunConnection();
  EXPECT_THAT(heard, ElementsAre("open", "1:one", "close"));
}

TEST_F(SocketClientTest, NothingIsDeliveredAfterADisconnectFromACallbackOrAnotherThread) {
  ServeAndHang(kStream);
  const std::function<void()> disconnect = [&] { client->disConnect(); };
  // The jthread is joined before the callback returns, so disConnect on another thread must not
  // wait for the running callback, or both would block.
  for (const auto& way : {disconnect, std::function([&] { std::jthread other(disconnect); })}) {
    afterMessage = way;
    RunConnection();
    EXPECT_THAT(heard, ElementsAre("open", "1:one", "close"));
  }
  afterMessage = [&] { client.reset(); };
  RunConnection();
  EXPECT_THAT(heard, ElementsAre("open", "1:one"));
}

TEST_F(SocketClientTest, EveryDamagedStreamEndsInAClose) {
  auto streams = DamagedCopies(kStream, 300);
  // Announces the largest int as its length. Adding the eight header bytes to it in an int would
  // overflow, and the body never arrives.
  streams.push_back(Header(1, std::numeric_limits<int>::max()) + "a few bytes");
  // The counter moves on by one stream per connection, so the loop below must connect exactly once
  // for each.
  Serve([streams, next = 0](Peer& peer) mutable { peer.Write(streams[next++]); });
  for (size_t i = 0; i < streams.size(); ++i) {
    RunConnection();
    ASSERT_EQ(heard.back(), "close") << i;
  }
}

TEST_F(SocketClientTest, AHeartbeatTimesOutOnlyWhileUnansweredAndEndsWithItself) {
  std::optional<SocketHearBeat> heartbeat(std::in_place, Note("beat"), Note("time-out"));
  heartbeat->start();
  Wait(6);
  heartbeat->receive();
  Wait(10);
  EXPECT_THAT(heard, ElementsAre("beat", "beat", "beat", "beat"));
  // The 16 seconds so far, with one answer after 6, brought no time-out. From here on nothing
  // answers.
  heard.clear();
  Wait(30);
  heartbeat->start();
  heartbeat.reset();
  Wait(30);
  // One beat in these 60 seconds shows that beating does not go on after the time-out or after the
  // destruction.
  EXPECT_THAT(heard, ElementsAre("time-out", "beat"));
}

}  // namespace
}  // namespace Tolvan
