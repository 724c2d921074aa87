#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlObjects.h"

namespace Engine {

// Keeps rasterised pictures and glyph bitmaps in textures: small ones together on atlas pages, so that they are drawn
// in one call, and large ones by themselves. What it forgets to stay small is made again when it is next shown.
class RasterCache {
 public:
  // Where a picture's or bitmap's own texture coordinates lie.
  struct Region {
    GLuint texture = 0;
    Vec2 uvOrigin, uvScale;
  };

  RasterCache();

  // The region of each command's picture or bitmap, made where it is lacking. The others get an empty one. A list
  // that lacks nothing makes one of the large `hidden` pictures ready instead. The screen's list ends a frame, after
  // the lists of that frame's cameras.
  std::vector<Region> Prepare(const std::vector<DrawList::Command>& commands,
                              const std::vector<DrawList::Paint>& hidden, bool endsFrame);
  // A white spot, on the page in use if `texture` is one, so that plain colour does not break a batch.
  Region White(GLuint texture) const;
  size_t Bytes() const;

 private:
  struct Raster {
    glm::ivec2 size;
    int64_t lastUse;
    // Unset until it is stored.
    Region region;
    std::unique_ptr<GlTexture> ownTexture;
  };
  struct Source {
    std::weak_ptr<const void> alive;
    std::vector<std::unique_ptr<Raster>> rasters;
  };
  struct Shelf {
    int y, height, usedWidth;
  };
  // A page's shelves, top down, and how far down they may go.
  struct Shelving {
    int height;
    std::vector<Shelf> shelves;
  };
  struct Page {
    GlTexture texture;
    Shelving shelving;
  };
  struct Job {
    const DrawList::Paint* paint;
    Raster* raster;
    // Where it goes on a page, unless it is large.
    size_t page = 0;
    glm::ivec2 corner{0};
    // Premultiplied, with a margin of one texel.
    Bitmap texels;
  };

  std::vector<const Raster*> FindAll(const std::vector<DrawList::Command>& commands, std::vector<Job>& jobs);
  Raster& Find(const DrawList::Paint& paint, std::vector<Job>& jobs);
  bool WouldSpill(const std::vector<Job>& jobs) const;
  // Takes room on a page for the first of these if it is not large. They are in the order they are stored in, and the
  // others size a page that has to be added.
  void Reserve(std::span<Job> jobs);
  void MakeAndStore(std::vector<Job>& jobs);
  static void MakeBand(Job& job, int band, int bands);
  void Store(Job& job);
  // The page's index, and the corner.
  std::pair<size_t, glm::ivec2> Allocate(glm::ivec2 size, std::span<const Job> jobs);
  // How tall a new page has to be for these, the large ones aside.
  static int RowsFor(std::span<const Job> jobs);
  // Where a rectangle of that size goes on these shelves, if anywhere.
  static std::optional<glm::ivec2> PlaceOn(Shelving& shelving, glm::ivec2 size);
  void AddPage(int height);
  // Large rasters that no list has used since `since`.
  static bool IsSpareLargeOne(const Raster& raster, int64_t since);
  void ForgetSpareLargeOnes(int64_t since);
  void Trim();
  // Of the rasters on the pages that the lists since `since` used.
  size_t PageAreaUsedSince(int64_t since) const;
  void StartAfresh();
  template <class Predicate>
  void Forget(Predicate predicate);

  std::unordered_map<const void*, Source> sources_;
  std::vector<Page> pages_;
  // Texels handed out on the pages, to rasters since forgotten too.
  size_t allocatedArea_ = 0;
  // Counts the calls of Prepare.
  int64_t now_ = 0;
  // The first lists of this frame and of the last one.
  int64_t frameStart_ = 1, lastFrameStart_ = 1;
  bool heapHasHoles_ = false;
};

}  // namespace Engine
