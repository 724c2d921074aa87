#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Tolvan {

// The values that the configuration server may tune, under the names of its answer's members.
struct QRVConfigData {
  // Fetches the values, makes them current and publishes EventId_ReceiveQRV; after any failure, with the defaults.
  static Routine RequestQRV();
  // Empty unless every piece is a decimal int.
  static std::vector<int> SplitStrReturnInts(const std::string& str, char p);

  // Each member that is named like a field sets it; one that does not fit its field throws.
  void ReadMembers(const nlohmann::json& object);
  // Takes skipTime and skipCount from skip_trigger, or 10 and 8 if it does not hold two ints.
  void Init();
  void RandomLevel() { levelRandomIndex = 1; }

  // Levels to finish in a run before the first interstitial, for a new and for a returning player.
  int interad_newuser_protect = 3;
  int interad_protect = 3;
  // Levels from one interstitial to the next.
  int interad_perlv = 2;
  // Seconds without an interstitial after one, and after a reward.
  int interad_cd = 20;
  int rewardad_protect = 20;
  // Not 0: the cheat page can be opened.
  int GM = 0;
  int default_coin = 30;
  std::string skip_trigger = "10,8";
  // A level's countdown in seconds.
  int level_time = 180;
  int skipTime = 10;
  int skipCount = 8;
  std::string level_order = "1,0,0,0";
  // Which level order a new player gets, from 1 to 4.
  int levelRandomIndex = 1;
  // Completed levels before the rate prompt may show.
  int rate_show = 2;
};

// The remote configuration in force: the defaults until the answer has come.
class QRVConfig {
 public:
  static void Init(QRVConfigData received);

  static QRVConfigData& data() { return Service<QRVConfig>().current; }
  static bool& isReceiveQrv() { return Service<QRVConfig>().received; }
  // The request has failed, for whatever reason.
  static bool& isReceiveTimeOut() { return Service<QRVConfig>().failed; }

 private:
  QRVConfigData current;
  bool received = false;
  bool failed = false;
};

}  // namespace Tolvan
