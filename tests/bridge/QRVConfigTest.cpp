/*
 * Fetches the remote configuration from loopback servers and checks which values end up in
 * QRVConfig. Each fetch runs in a fresh world and ends with one EventId_ReceiveQRV, whether the
 * answer was usable or not. After a failure isReceiveTimeOut is set and the defaults remain. Tests
 * that expect this send GM as 1, so that a value slipping through would show.
 */
#include "bridge/config/QRVConfig.h"

#include <atomic>

#include "bridge/AppSettings.h"
#include "core/events/PubSubManager.h"
#include "engine/platform/Device.h"
#include "support/Damage.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

using Peer = LoopbackServer::Peer;

constexpr char kCheats[] = R"({"data":{"GM":1}})";

class QRVConfigTest : public WorldTest {
 protected:
  // In a run of its own.
  void Request(const std::string& server) {
    // The old world must be gone before the next is built; assignment alone would construct the
    // new one while the old still exists.
    world.reset();
    world = std::make_unique<World>();
    received = 0;
    // Subscribed before the routine starts, so that even an immediate event is counted.
    Subscribe(EventId_ReceiveQRV, this, [this] { ++received; });
    Service<AppSettings>().configUrl = server;
    Node::Create("Game").Add<Component>().RunRoutine(QRVConfigData::RequestQRV());
  }
  void Fetch(const std::string& server) {
    Request(server);
    StepUntil([&] { return received > 0; });
    // Gives a second event time to show up before the count is checked.
    Step(5);
    EXPECT_EQ(received, 1);
  }
  void FetchAnswer(const std::string& body, int status = 200) {
    // The temporary server lives until the end of this statement, and so for the whole fetch.
    Fetch(LoopbackServer(LoopbackServer::Answering(status, body)).Url());
  }
  static bool FellBack() { return QRVConfig::isReceiveTimeOut() && QRVConfig::data().GM == 0; }

  int received = 0;
};

TEST_F(QRVConfigTest, TakesTheValuesThatTheAnswerNames) {
  std::string request;
  Fetch(LoopbackServer([&](Peer& peer) {
          request = peer.ReadRequest();
          peer.Respond(200, R"({"data":{"level_time":240,"skip_trigger":"5, 2","levelRandomIndex":3,"news":[]}})");
        }).Url());
  EXPECT_THAT(request, testing::StartsWith(
                           "GET /common/config/info?app_name=qarindel&version=" + Service<Device>().appVersion + " "));
  const QRVConfigData& data = QRVConfig::data();
  EXPECT_FALSE(QRVConfig::isReceiveTimeOut());
  EXPECT_EQ(data.level_time, 240);
  // One text fills two fields, and the blank after the comma is accepted: "5, 2" gives a time of 5
  // and a count of 2.
  EXPECT_EQ(std::pair(data.skipTime, data.skipCount), std::pair(5, 2));
  EXPECT_EQ(data.levelRandomIndex, 1);
  EXPECT_EQ(data.default_coin, 30);
}

TEST_F(QRVConfigTest, ABadSkipTriggerCostsOnlyItself) {
  // Half a pair is not used: "5,99999999999" overflows an int in its second number, and the 5 is
  // dropped with it. The separate skipTime of 3 has no effect either, so 10 and 8 remain, while GM
  // from the same answer is taken.
  for (const std::string trigger : {"", "5", "5,", "5,2x", "5,99999999999"}) {
    FetchAnswer(R"({"data":{"GM":1,"skipTime":3,"skip_trigger":")" + trigger + "\"}}");
    EXPECT_EQ(std::pair(QRVConfig::data().skipTime, QRVConfig::data().skipCount), std::pair(10, 8)) << trigger;
    EXPECT_EQ(QRVConfig::data().GM, 1);
  }
}

TEST_F(QRVConfigTest, AnUnusableAnswerLeavesAllTheDefaults) {
  // Nesting this deep would exhaust the stack of a parser or destructor that recurses once per
  // level.
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  // One value of the wrong type discards the whole answer, even the good GM beside it. 4294967297
  // is 2^32 + 1 and would turn into 1 if it were cut to 32 bits.
  for (const std::string& body : std::vector<std::string>{
           "", "<html>", "[]", "{}", R"({"data":null})", R"({"data":{"GM":1,"rate_show":"2"}})",
           R"({"data":{"GM":1.5}})", R"({"data":{"GM":4294967297}})", R"({"data":{"GM":)" + nested + "}}"}) {
    FetchAnswer(body);
    EXPECT_TRUE(FellBack()) << body.substr(0, 50);
  }
  FetchAnswer(kCheats, 500);
  EXPECT_TRUE(FellBack());
}

TEST_F(QRVConfigTest, WithoutATrustedServerTheDefaultsStay) {
  const LoopbackServer untrusted(LoopbackServer::Answering(200, kCheats), LoopbackServer::Security::SelfSignedTls);
  const std::string unreachable = LoopbackServer(&Peer::Hang).Url();
  for (const std::string& server : {untrusted.Url(), unreachable, std::string()}) {
    Fetch(server);
    EXPECT_TRUE(FellBack()) << server;
  }
}

TEST_F(QRVConfigTest, AServerThatHangsHoldsUpNeitherFramesNorShutdown) {
  // Written by the server's script while this thread steps frames, hence atomic. It is declared
  // before the server so that it outlives it.
  std::atomic<bool> asked = false;
  const LoopbackServer server([&](Peer& peer) {
    asked = !peer.ReadRequest().empty();
    peer.Hang();
  });
  Request(server.Url());
  // Makes sure that the request is really under way before the waiting begins.
  StepUntil([&] { return asked.load(); });
  Wait(60);
  EXPECT_EQ(received, 0);
  EXPECT_FALSE(QRVConfig::isReceiveTimeOut());
  // The request is still unanswered here; a shutdown that waited for the reply would not return.
  world.reset();
}

TEST_F(QRVConfigTest, ADamagedAnswerIsReadOrRefused) {
  int read = 0, refused = 0;
  // 2000000000 is close to the int limit of 2147483647, so a changed or added digit can overflow.
  for (const auto& text : DamagedCopies(R"({"data":{"level_time":2000000000,"skip_trigger":"10,8"}})", 200)) {
    FetchAnswer(text);
    ++(QRVConfig::isReceiveTimeOut() ? refused : read);
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Tolvan
