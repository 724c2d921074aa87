#include <string>

#include "core/Prelude.h"
#include "core/Utils.h"

namespace Tolvan {

// Lets a template bind a sound to a click: `SoundCue: {sound: other/cat}` and the operation `PlaySound`.
class SoundCue final : public Component {
 public:
  static void Describe(ClassInfo& info) {
    Component::Describe(info);
    info.Field("sound", &SoundCue::sound);
    info.Operation("PlaySound", &SoundCue::PlaySound);
  }

 private:
  void PlaySound() { Utils::PlayAudio(sound); }

  std::string sound;
};
REGISTER_COMPONENT(SoundCue);

}  // namespace Tolvan
