/*
 * Sends real requests to loopback servers whose scripts decide the reply, and steps frames until
 * the callbacks have filled a list of answers. A success arrives as the response body and a
 * failure as an empty optional, with the reason found only in the error log. The first test echoes
 * requests back, so the answer shows exactly what was sent.
 */
#include "bridge/net/HttpManager.h"

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Peer = LoopbackServer::Peer;

class HttpManagerTest : public WorldTest {
 protected:
  HttpCallback Collect() {
    return {this, [this](const std::optional<std::string>& answer) { answers.push_back(answer); }};
  }
  // Waits for an exact size, so the list must be cleared before a new count starts from one.
  void AwaitAnswers(size_t count) {
    StepUntil([&] { return answers.size() == count; });
  }

  HttpManager& http = HttpManager::instance();
  std::vector<std::optional<std::string>> answers;
};

TEST_F(HttpManagerTest, RequestsRunSideBySideAndAReusedOneStartsClean) {
  const LoopbackServer echo([](Peer& peer) { peer.Respond(200, peer.ReadRequest()); });
  for (const char* name : {"one", "二"}) http.SendPost(echo.Url() + "/post", {{"name", name}}, Collect(), 60);
  AwaitAnswers(2);
  http.SendGet(echo.Url() + "/get", Collect());
  AwaitAnswers(3);

  const auto post = AllOf(StartsWith("POST /post "), HasSubstr("Content-Type: application/json;charset=UTF-8\r\n"));
  // The two posts run at once and may finish in either order. The later GET must end at the blank
  // line after its headers, with no body left over from a post.
  EXPECT_THAT(answers, UnorderedElementsAre(Optional(AllOf(post, EndsWith(R"({"name":"one"})"))),
                                            Optional(AllOf(post, EndsWith(R"({"name":"二"})"))),
                                            Optional(AllOf(StartsWith("GET /get "), EndsWith("\r\n\r\n")))));
}

TEST_F(HttpManagerTest, EveryFailureIsAnErrorWithoutText) {
  const LoopbackServer notFound(LoopbackServer::Answering(404, "sorry"));
  const LoopbackServer tooLong(LoopbackServer::Answering(200, std::string(HttpRequest::kLongestBody + 1, 'x')));
  const LoopbackServer untrusted(LoopbackServer::Answering(200, "hello"), LoopbackServer::Security::SelfSignedTls);
  const LoopbackServer hanging(&Peer::Hang);
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nobody listens.
  const std::string unreachable = LoopbackServer(&Peer::Hang).Url();
  struct Case {
    std::string url, reason;
    int timeout = 60;
  };
  // Only the first element names its type; the list's element type is deduced from it. The hanging
  // server gets a timeout of 1 so that the test need not wait for 60 seconds.
  for (const Case& failure : {Case{notFound.Url(), "404"},
                              {tooLong.Url(), "writing"},
                              {untrusted.Url(), "certificate"},
                              {hanging.Url(), "timed out", 1},
                              {unreachable, "connect"},
                              {"file:///etc/passwd", "file"}}) {
    // Otherwise AwaitAnswers(1) could be satisfied by the answer of the previous case.
    answers.clear();
    http.SendPost(failure.url, {}, Collect(), failure.timeout);
    AwaitAnswers(1);
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(StartsWith("api异常="), HasSubstr(failure.reason))));
  }
}

}  // namespace
}  // namespace Tolvan
