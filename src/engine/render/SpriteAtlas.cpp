/*
 * Maps sprite names to picture addresses, parsed once from JSON; a document without "sprites"
 * throws, while pictures load on request.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

namespace Engine {

REGISTER_ASSET(SpriteAtlas);

SpriteAtlas::SpriteAtlas(const std::string& json) { nlohmann::json::parse(json).at("sprites").get_to(addresses_); }

std::shared_ptr<Picture> SpriteAtlas::GetSprite(const std::string& name) const {
  const auto entry = addresses_.find(name);
  return entry == addresses_.end() ? nullptr : Assets::Load<Picture>(entry->second);
}

}  // namespace Engine
