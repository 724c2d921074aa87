#include "core/config/ConfigData.h"

#include <cstdlib>

#include "core/config/ConfigReader.h"
#include "engine/platform/AppControl.h"

namespace Tolvan {
namespace {

// Loads a set of tables once, in order, and counts them down.
template <class... Rows>
class LoadStep : public Object {
 public:
  void Run(Callback<> done, void (*failed)(std::string_view table)) {
    if (remaining == 0) return done();
    whenDone.Add(std::move(done));
    if (!std::exchange(started, true)) (Load<Rows>(failed), ...);
  }

 private:
  template <class Row>
  void Load(void (*failed)(std::string_view table)) {
    ConfigReader::Init<Row>({this, &LoadStep::Keep<Row>}, {this, [failed] { failed(Row::kName); }});
  }

  template <class Row>
  void Keep(TConfig<Row> table) {
    ConfigData::Slot<Row>() = std::move(table);
    if (--remaining == 0) whenDone();
  }

  size_t remaining = sizeof...(Rows);
  bool started = false;
  Event<> whenDone;
};

}  // namespace

void ConfigData::Step1(Callback<> callback) {
  using Step =
      LoadStep<Game_Level2Cfg, Game_Level3Cfg, Game_Level4Cfg, Game_LevelCfg, Game_PackCfg, Localization_Text_EnCfg,
               Localization_Text_JpCfg, Localization_Text_KrCfg, Localization_Text_TwCfg, Localization_Text_ZhCfg>;
  Service<Step>().Run(std::move(callback), [](std::string_view table) {
    Log::Error("the game cannot start without its table {}", table);
    Service<AppControl>().Quit(EXIT_FAILURE);
  });
}

void ConfigData::Step2(Callback<> callback) {
  Service<LoadStep<Game_DailySiginCfg, Game_ShopCfg>>().Run(
      std::move(callback), [](std::string_view table) { Log::Error("the game goes on without its table {}", table); });
}

}  // namespace Tolvan
