#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace Engine {

// The pixels of a PNG, JPEG or similar file; nothing if the bytes are no picture.
std::optional<Bitmap> DecodeImageFile(std::string_view bytes);

}  // namespace Engine
