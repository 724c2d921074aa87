#include "core/events/PubSubManager.h"

namespace Tolvan {

// Sets start-up going once the launch scene stands, so that the game manager has subscribed by then.
class LaunchManager final : public Component {
  void OnFirstFrame() override { Publish(EventId_InitGame); }
};

REGISTER_COMPONENT(LaunchManager);

}  // namespace Tolvan
