#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/platform/NativeLayer.h"

namespace Tolvan {

// A desktop has no ad network and no store, so this service plays their part: it grants rewards and purchases in a
// later frame and only logs the other operations. Asking for `Service<DesktopNativeLayer>()` connects it.
class DesktopNativeLayer final : public NativeLayer {
 public:
  enum class Answer { Success, Failure, Silence };

  DesktopNativeLayer();
  std::string Call(const NativeCall& call) override;

  // How, and after how many seconds, the calls from now on are answered.
  Answer answer = Answer::Success;
  float delay = 0;
  // Raised for every call.
  Event<const NativeCall&> onCall;

 private:
  struct Reply {
    double due;
    std::string method, text;
  };

  void Queue(std::string method, std::string text = {});
  std::string Receipt(const NativeCall& purchase);
  void SendDue();

  std::vector<Reply> replies;
  int orderCount = 0;
};

}  // namespace Tolvan
