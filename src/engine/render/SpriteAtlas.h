#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace Engine {

// Pictures by name: {"sprites": {name: picture address}}. Each is loaded when it is asked for.
class SpriteAtlas final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".spriteatlasv2";
  explicit SpriteAtlas(const std::string& json);

  // Null for a name it does not have.
  std::shared_ptr<Picture> GetSprite(const std::string& name) const;

 private:
  std::map<std::string, std::string> addresses_;
};

}  // namespace Engine
