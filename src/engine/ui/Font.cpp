/*
 * Reads the face's name when the asset is constructed, so a missing or unknown one throws there.
 */
#include "engine/ui/Font.h"

#include <nlohmann/json.hpp>

#include "engine/text/Typeface.h"

namespace Engine {

REGISTER_ASSET(Font);

Font::Font(const std::string& json)
    : faceIndex_(Typeface::IndexOf(nlohmann::json::parse(json).at("face").get<std::string>())) {}

Typeface& Font::Face() const { return Typeface::At(faceIndex_); }

}  // namespace Engine
