#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

// A vector picture. The renderer rasterises it at the size it is shown.
class Picture final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".svg";
  explicit Picture(std::string svg);

  // Of its viewBox, in canvas units.
  Vec2 Size() const { return viewSize_; }
  // With nothing inside its root, such as the extra of a person who wears none: there is nothing to rasterise.
  bool IsEmpty() const { return empty_; }
  // Stretched to exactly this size, in bands on several threads. Safe to call from any thread.
  Bitmap Rasterise(int width, int height) const;
  // Gets each row of a band as it is made, numbered within the band.
  using RowSink = std::function<void(int row, std::span<const Pixel> pixels)>;
  // A band of the same, so that several threads can share a large picture. The rows go straight to `take`, with no
  // copy of the band held in between; rows that cannot be made stay untouched.
  void RasteriseRows(int width, int height, int firstRow, int rowCount, const RowSink& take) const;
  // How many bands are worth making of a picture of that size.
  static int BandsFor(glm::ivec2 size);

 private:
  std::string svg_;
  size_t rootTagEnd_ = 0;
  Vec2 viewOrigin_, viewSize_;
  bool empty_ = false;
};

}  // namespace Engine
