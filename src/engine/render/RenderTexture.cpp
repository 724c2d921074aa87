/*
 * Builds a render texture from JSON that must hold both sides; a missing one throws before the
 * texture exists.
 */
#include "engine/render/RenderTexture.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

glm::ivec2 SizeIn(const nlohmann::json& json) { return {json.at("width").get<int>(), json.at("height").get<int>()}; }

}  // namespace

REGISTER_ASSET(RenderTexture);

RenderTexture::RenderTexture(const std::string& json) : RenderTexture(SizeIn(nlohmann::json::parse(json))) {}

}  // namespace Engine
