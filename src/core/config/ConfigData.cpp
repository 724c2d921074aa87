/*
 * Loads the configuration tables in two sets, each at most once, and tells the callers when a set
 * is complete. Each reader hands its table to Keep, which puts it in the Slot that ConfigData
 * reads from, and the last one raises whenDone.
 */
#include "core/config/ConfigData.h"

#include <cstdlib>

#include "core/config/ConfigReader.h"
#include "engine/platform/AppControl.h"

namespace Tolvan {
namespace {

// Loads a set of tables once, in order, and counts them down.
template <class... Readers>
class LoadStep : public Object {
 public:
  void Run(Callback<> done, void (*failed)(std::string_view table)) {
    if (remaining == 0) return done();
    whenDone.Add(std::move(done));
    // The flag is set before the first load starts, so a later Run only adds its callback.
    if (!std::exchange(started, true)) (Load<Readers>(failed), ...);
  }

 private:
  template <class Reader, class Row = typename Reader::Row>
  void Load(void (*failed)(std::string_view table)) {
    Reader::Init({this, &LoadStep::Keep<Row>}, {this, [failed] { failed(Row::kName); }});
  }

  template <class Row>
  void Keep(TConfig<Row> table) {
    // Stored before the countdown, so that the callbacks find every table of the set in place.
    ConfigData::Slot<Row>() = std::move(table);
    if (--remaining == 0) whenDone();
  }

  size_t remaining = sizeof...(Readers);
  bool started = false;
  Event<> whenDone;
};

}  // namespace

void ConfigData::Step1(Callback<> callback) {
  using Step = LoadStep<Game_Level2CfgReader, Game_Level3CfgReader, Game_Level4CfgReader, Game_LevelCfgReader,
                        Game_PackCfgReader, Localization_Text_EnCfgReader, Localization_Text_JpCfgReader,
                        Localization_Text_KrCfgReader, Localization_Text_TwCfgReader, Localization_Text_ZhCfgReader>;
  Service<Step>().Run(std::move(callback), [](std::string_view table) {
    Log::Error("the game cannot start without its table {}", table);
    Service<AppControl>().Quit(EXIT_FAILURE);
  });
}

void ConfigData::Step2(Callback<> callback) {
  // The service goes by type, so this set has a countdown of its own, apart from Step1's.
  Service<LoadStep<Game_DailySiginCfgReader, Game_ShopCfgReader>>().Run(
      std::move(callback), [](std::string_view table) { Log::Error("the game goes on without its table {}", table); });
}

}  // namespace Tolvan
