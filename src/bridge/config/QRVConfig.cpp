/*
 * Fetches the remote tuning values and puts them in force. RequestQRV waits for the HTTP answer,
 * ReadAnswer turns it into a QRVConfigData or nothing, and QRVConfig::Init stores the result
 * before EventId_ReceiveQRV goes out. A failed request, an unusable answer and an empty server
 * address all take the same route with the default values.
 */
#include "bridge/config/QRVConfig.h"

#include <optional>

#include "bridge/AppSettings.h"
#include "bridge/ReadJsonMember.h"
#include "bridge/config/ADURLRequest.h"
#include "bridge/config/ReadQRVJson.h"
#include "core/events/PubSubManager.h"
#include "engine/base/ParseNumber.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Device.h"

namespace Tolvan {
namespace {

// Being offline is no fault of the game's, so these are warnings.
std::optional<QRVConfigData> ReadAnswer(const HttpRequest::Response& response) {
  if (response.outcome != HttpRequest::Outcome::ConnectionError) Log::Debug("QRV=>{}", response.body);
  try {
    if (response.outcome != HttpRequest::Outcome::Success) throw Error("{}", response.error);
    return Utils::ReadQRVJson<QRVConfigData>(response.body);
  } catch (const std::exception& failure) {
    Log::Warning("{}", failure.what());
    Log::Warning("获取QRV失败");
    return std::nullopt;
  }
}

}  // namespace

Routine QRVConfigData::RequestQRV() {
  // Stays empty when no server is configured; the loop below then waits one frame and ends.
  std::optional<HttpRequest> request;
  if (!Service<AppSettings>().configUrl.empty())
    request.emplace(HttpRequest::Options{ADURLRequest("qarindel", Service<Device>().appVersion).ToURLString()});
  // With a server or without, the outcome comes after the start-up that asked for it.
  do {
    co_await NextFrame();
  } while (request && !request->IsDone());

  const auto answer = request ? ReadAnswer(request->Result()) : std::nullopt;
  // Set for an empty server address too, not just for a request that ran out of time.
  if (!answer) QRVConfig::isReceiveTimeOut() = true;
  QRVConfigData config = answer.value_or(QRVConfigData());
  config.RandomLevel();
  QRVConfig::Init(std::move(config));
  Publish(EventId_ReceiveQRV);
}

void QRVConfigData::ReadMembers(const nlohmann::json& object) {
  const auto read = [&](const char* name, auto& field) {
    // One value that does not fit abandons the whole answer: the exception ends in ReadAnswer, and
    // the defaults replace even the members already read.
    if (!ReadJsonMember(object, name, field)) throw Error("the value of \"{}\" does not fit", name);
  };
  read("interad_newuser_protect", interad_newuser_protect);
  read("interad_protect", interad_protect);
  read("interad_perlv", interad_perlv);
  read("interad_cd", interad_cd);
  read("rewardad_protect", rewardad_protect);
  read("GM", GM);
  read("default_coin", default_coin);
  read("skip_trigger", skip_trigger);
  read("level_time", level_time);
  read("skipTime", skipTime);
  read("skipCount", skipCount);
  read("level_order", level_order);
  read("levelRandomIndex", levelRandomIndex);
  read("rate_show", rate_show);
}

std::vector<int> QRVConfigData::SplitStrReturnInts(const std::string& str, char p) {
  std::vector<int> numbers;
  // "10, 8" gives 10 from positions 0 to 2, then " 8", which is trimmed to 8. The test is <= so
  // that the text after a last separator counts as a piece even when it is empty: "10," has two
  // pieces.
  for (size_t from = 0, to; from <= str.size(); from = to + 1) {
    to = std::min(str.find(p, from), str.size());
    std::string_view piece = std::string_view(str).substr(from, to - from);
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    while (piece.ends_with(' ')) piece.remove_suffix(1);
    const auto number = ParseNumber<int>(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

void QRVConfigData::Init() {
  // Values of skipTime and skipCount read from the answer are overwritten here. "12,5,9" gives 12
  // and 5; the third number is ignored.
  std::vector<int> numbers = SplitStrReturnInts(skip_trigger, ',');
  if (numbers.size() < 2) {
    Log::Warning("skip_trigger \"{}\" does not hold two numbers", skip_trigger);
    numbers = {QRVConfigData().skipTime, QRVConfigData().skipCount};
  }
  skipTime = numbers[0];
  skipCount = numbers[1];
}

void QRVConfig::Init(QRVConfigData received) {
  data() = std::move(received);
  data().Init();
}

}  // namespace Tolvan
