#include "engine/render/gl/RasterCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/base/Parallel.h"
#include "engine/platform/Memory.h"

namespace Engine {
namespace {

// Not a power of two, whose rows would all compete for the same cache lines in a software rasteriser. Every page is
// this wide; the first is square, and those that a crowded scene adds are as tall as it needs, in steps of this.
constexpr int kPageSide = 1600, kPageRowsStep = 256;
constexpr size_t kPageArea = size_t{kPageSide} * kPageSide;
constexpr int kWhiteSide = 4;
// The most that large rasters which are not on show may take up.
constexpr size_t kSpareArea = 1'000'000;
// A raster counts as on show for this many lists, since cameras' lists take turns with the screen's.
constexpr int64_t kRecentLists = 8;

size_t Area(glm::ivec2 size) { return static_cast<size_t>(size.x) * size.y; }

bool IsLarge(glm::ivec2 size) { return Area(size) > 480 * 480 || size.y > 720 || size.x > kPageSide / 2; }

// Whether a raster is finer than what is wanted by a factor within these bounds, along both axes.
bool IsWithin(glm::ivec2 size, glm::ivec2 wanted, float least, float most) {
  const Vec2 factor = Vec2{size} / Vec2{wanted};
  return std::min(factor.x, factor.y) >= least && std::max(factor.x, factor.y) <= most;
}

void CopyInsideMargin(std::span<const Pixel> row, int y, Bitmap& texels) {
  std::ranges::transform(row, &texels.At(1, 1 + y),
                         [](Pixel pixel) { return pixel.a == 255 ? pixel : pixel.Premultiplied(); });
}

// So that pictures which abut show no seam.
void ExtendIntoMargin(Bitmap& texels) {
  for (int y = 0; y < texels.height; ++y) {
    texels.At(0, y) = texels.At(1, y);
    texels.At(texels.width - 1, y) = texels.At(texels.width - 2, y);
  }
  std::copy_n(&texels.At(0, 1), texels.width, &texels.At(0, 0));
  std::copy_n(&texels.At(0, texels.height - 2), texels.width, &texels.At(0, texels.height - 1));
}

// Of a raster with its margin at `corner`. The top row went in first, so v runs backwards.
RasterCache::Region RegionOn(const GlTexture& texture, Vec2 textureSize, glm::ivec2 corner, glm::ivec2 size) {
  return {texture.Name(), Vec2{corner.x + 1, corner.y + 1 + size.y} / textureSize, Vec2{size.x, -size.y} / textureSize};
}

}  // namespace

RasterCache::RasterCache() { AddPage(kPageSide); }

std::vector<RasterCache::Region> RasterCache::Prepare(const std::vector<DrawList::Command>& commands,
                                                      const std::vector<DrawList::Paint>& hidden, bool endsFrame) {
  ++now_;
  Trim();
  std::vector<Job> jobs;
  std::vector<const Raster*> rasters = FindAll(commands, jobs);
  // Only large ones, which never crowd a page. Those already made are kept for when they show.
  for (const DrawList::Paint& paint : hidden)
    if (jobs.empty() && IsLarge(paint.pictureSize)) Find(paint, jobs);
  // A new scene would otherwise go onto a second page beside the stale rasters of the last one, doubling the memory
  // of the atlas until the next trim. Its own rasters and those on show are made again instead.
  if (WouldSpill(jobs)) {
    jobs.clear();
    StartAfresh();
    rasters = FindAll(commands, jobs);
  }

  // A new large raster first makes room by letting go of those that are off the screen, so that a new scene's do not
  // come on top of them. The screen's list knows what the whole frame shows: what none of its lists used is off the
  // screen, though the last frame showed it.
  if (std::ranges::any_of(jobs, [](const Job& job) { return IsLarge(job.raster->size); }))
    ForgetSpareLargeOnes(endsFrame ? frameStart_ : now_ - kRecentLists);
  if (endsFrame) lastFrameStart_ = std::exchange(frameStart_, now_ + 1);

  // Tall ones first: they take longest, and pack best that way.
  std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.raster->size.y; });
  for (size_t index = 0; index < jobs.size(); ++index) Reserve(std::span(jobs).subspan(index));
  MakeAndStore(jobs);
  // Parsing pictures leaves many small holes in the heap. They are given back in the first frame that makes none, so
  // that a new scene does not wait for it.
  if (std::ranges::any_of(jobs, [](const Job& job) { return job.paint->picture != nullptr; }))
    heapHasHoles_ = true;
  else if (std::exchange(heapHasHoles_, false))
    ReturnFreeMemory();

  std::vector<Region> regions;
  for (const Raster* raster : rasters) regions.push_back(raster ? raster->region : Region{});
  return regions;
}

std::vector<const RasterCache::Raster*> RasterCache::FindAll(const std::vector<DrawList::Command>& commands,
                                                             std::vector<Job>& jobs) {
  std::vector<const Raster*> rasters;
  for (const auto& command : commands)
    rasters.push_back(command.paint.picture || command.paint.bitmap ? &Find(command.paint, jobs) : nullptr);
  return rasters;
}

bool RasterCache::WouldSpill(const std::vector<Job>& jobs) const {
  std::vector<glm::ivec2> sizes;
  for (const Job& job : jobs)
    if (!IsLarge(job.raster->size)) sizes.push_back(job.raster->size + 2);
  // Tried in the order they will be stored in, on a copy of the shelves: it is their heights that fill a page, and
  // shelves of tall, narrow pictures can fill one that holds few texels.
  std::ranges::stable_sort(sizes, std::greater{}, [](glm::ivec2 size) { return size.y; });
  std::vector<Shelving> pages;
  for (const Page& page : pages_) pages.push_back(page.shelving);
  const bool fits = std::ranges::all_of(sizes, [&](glm::ivec2 size) {
    return std::ranges::any_of(pages, [&](Shelving& page) { return PlaceOn(page, size).has_value(); });
  });
  // By frames rather than lists, since a screen that changes seldom draws seldom.
  return !fits && PageAreaUsedSince(lastFrameStart_) < kPageArea / 2;
}

RasterCache::Raster& RasterCache::Find(const DrawList::Paint& paint, std::vector<Job>& jobs) {
  Source& source = sources_[paint.picture ? static_cast<const void*>(paint.picture.get()) : paint.bitmap.get()];
  const glm::ivec2 wanted = paint.picture ? paint.pictureSize : glm::ivec2{paint.bitmap->width, paint.bitmap->height};
  Raster* best = nullptr;
  bool growing = false;
  for (const auto& raster : source.rasters) {
    if (IsWithin(raster->size, wanted, 0.98f, 1.5f) && (!best || raster->size.x < best->size.x)) best = raster.get();
    growing |=
        raster->lastUse < now_ && raster->lastUse >= now_ - kRecentLists && IsWithin(raster->size, wanted, 0.8f, 1.5f);
  }
  if (!best) {
    // Ahead of a rectangle that is being resized, which would otherwise need a new raster in every frame.
    const glm::ivec2 size = growing ? wanted * 5 / 4 : wanted;
    // Those it outdoes along both axes go off the screen at once, so that a quick zoom does not hold a raster of every
    // size on the way. One that is still shown elsewhere is made again, and that can never outdo this one in turn.
    for (const auto& raster : source.rasters)
      if (raster->lastUse < now_ && glm::all(glm::lessThanEqual(raster->size, size)))
        raster->lastUse = std::min(raster->lastUse, now_ - kRecentLists - 1);
    best = source.rasters.emplace_back(std::make_unique<Raster>(size)).get();
    source.alive = paint.picture ? std::shared_ptr<const void>(paint.picture) : paint.bitmap;
    jobs.push_back({&paint, best});
  }
  best->lastUse = now_;
  return *best;
}

void RasterCache::Reserve(std::span<Job> jobs) {
  Job& job = jobs.front();
  if (IsLarge(job.raster->size)) return;
  std::tie(job.page, job.corner) = Allocate(job.raster->size + 2, jobs);
  const Page& page = pages_[job.page];
  job.raster->region = RegionOn(page.texture, {kPageSide, page.shelving.height}, job.corner, job.raster->size);
}

void RasterCache::MakeAndStore(std::vector<Job>& jobs) {
  // Each raster is uploaded, and its texels let go, as soon as its last band is made, while the other threads go on
  // with the rest. Its texels are only taken once its first band starts.
  std::vector<std::once_flag> started(jobs.size());
  std::vector<std::atomic<int>> bandsLeft(jobs.size());
  std::mutex mutex;
  std::condition_variable whole;
  // With room for all, so that a band that finishes its raster cannot fail to hand it over.
  std::vector<Job*> ready, made;
  ready.reserve(jobs.size());
  std::vector<std::function<void()>> tasks;
  for (size_t index = 0; index < jobs.size(); ++index) {
    Job& job = jobs[index];
    const int bands = job.paint->picture ? Picture::BandsFor(job.raster->size) : 1;
    bandsLeft[index] = bands;
    for (int band = 0; band < bands; ++band)
      tasks.push_back([&, index, band, bands] {
        Guarded([&] {
          std::call_once(started[index], [&] { job.texels = Bitmap(job.raster->size.x + 2, job.raster->size.y + 2); });
          MakeBand(job, band, bands);
        });
        if (bandsLeft[index]-- > 1) return;
        if (job.paint->picture && !job.texels.pixels.empty()) ExtendIntoMargin(job.texels);
        const std::lock_guard lock(mutex);
        ready.push_back(&job);
        whole.notify_one();
      });
  }
  RunInParallel(tasks, [&] {
    for (size_t stored = 0; stored < jobs.size();) {
      {
        std::unique_lock lock(mutex);
        whole.wait(lock, [&] { return !ready.empty(); });
        made.assign(ready.begin(), ready.end());
        ready.clear();
      }
      for (Job* job : made) {
        Store(*job);
        job->texels = {};
        ++stored;
      }
    }
  });
}

void RasterCache::MakeBand(Job& job, int band, int bands) {
  if (job.texels.pixels.empty()) return;
  if (const Bitmap* bitmap = job.paint->bitmap.get()) {
    for (int y = 0; y < bitmap->height; ++y)
      CopyInsideMargin({&bitmap->At(0, y), size_t(bitmap->width)}, y, job.texels);
    return;
  }
  const glm::ivec2 size = job.raster->size;
  const int first = size.y * band / bands, end = size.y * (band + 1) / bands;
  job.paint->picture->RasteriseRows(
      size.x, size.y, first, end - first,
      [&job, first](int row, std::span<const Pixel> pixels) { CopyInsideMargin(pixels, first + row, job.texels); });
}

void RasterCache::Store(Job& job) {
  Raster& raster = *job.raster;
  const glm::ivec2 size = raster.size + 2;
  if (!IsLarge(raster.size)) {
    if (!job.texels.pixels.empty()) pages_[job.page].texture.Write(job.corner, size, job.texels.pixels.data());
    return;
  }
  raster.ownTexture = std::make_unique<GlTexture>(size);
  if (!job.texels.pixels.empty()) raster.ownTexture->Write({0, 0}, size, job.texels.pixels.data());
  raster.region = RegionOn(*raster.ownTexture, Vec2{size}, {0, 0}, raster.size);
}

std::pair<size_t, glm::ivec2> RasterCache::Allocate(glm::ivec2 size, std::span<const Job> jobs) {
  for (size_t index = 0;; ++index) {
    if (index == pages_.size()) AddPage(RowsFor(jobs));
    if (const auto place = PlaceOn(pages_[index].shelving, size)) {
      allocatedArea_ += Area(size);
      return {index, *place};
    }
  }
}

int RasterCache::RowsFor(std::span<const Job> jobs) {
  Shelving page{kPageSide, {{0, kWhiteSide, kWhiteSide}}};
  for (const Job& job : jobs)
    if (!IsLarge(job.raster->size) && !PlaceOn(page, job.raster->size + 2)) return kPageSide;
  const Shelf& top = page.shelves.back();
  return std::min((top.y + top.height + kPageRowsStep - 1) / kPageRowsStep * kPageRowsStep, kPageSide);
}

std::optional<glm::ivec2> RasterCache::PlaceOn(Shelving& shelving, glm::ivec2 size) {
  std::vector<Shelf>& shelves = shelving.shelves;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return candidate.usedWidth + size.x <= kPageSide && size.y <= candidate.height &&
           candidate.height <= size.y * 2 + 8;
  });
  if (shelf == shelves.end()) {
    const Shelf next{shelves.back().y + shelves.back().height, (size.y + 7) / 8 * 8, 0};
    if (next.y + next.height > shelving.height) return std::nullopt;
    shelf = shelves.insert(shelves.end(), next);
  }
  shelf->usedWidth += size.x;
  return glm::ivec2{shelf->usedWidth - size.x, shelf->y};
}

void RasterCache::AddPage(int height) {
  pages_.push_back({GlTexture({kPageSide, height}), {height, {{0, kWhiteSide, kWhiteSide}}}});
  const std::vector<Pixel> white(kWhiteSide * kWhiteSide, {255, 255, 255, 255});
  pages_.back().texture.Write({0, 0}, glm::ivec2{kWhiteSide}, white.data());
}

RasterCache::Region RasterCache::White(GLuint texture) const {
  const auto page = std::ranges::find_if(pages_, [&](const Page& page) { return page.texture.Name() == texture; });
  const Page& onPage = page == pages_.end() ? pages_.front() : *page;
  return {onPage.texture.Name(), kWhiteSide / 2.f / Vec2{kPageSide, onPage.shelving.height}, Vec2{0}};
}

template <class Predicate>
void RasterCache::Forget(Predicate predicate) {
  for (auto& [key, source] : sources_)
    std::erase_if(source.rasters, [&](const auto& raster) { return predicate(*raster); });
}

bool RasterCache::IsSpareLargeOne(const Raster& raster, int64_t since) {
  return raster.ownTexture && raster.lastUse < since;
}

void RasterCache::ForgetSpareLargeOnes(int64_t since) {
  Forget([since](const Raster& raster) { return IsSpareLargeOne(raster, since); });
}

void RasterCache::Trim() {
  std::erase_if(sources_, [](const auto& entry) { return entry.second.alive.expired(); });
  size_t spareLargeArea = 0;
  for (const auto& [key, source] : sources_) {
    for (const auto& raster : source.rasters) {
      if (IsSpareLargeOne(*raster, now_ - kRecentLists)) spareLargeArea += Area(raster->size);
    }
  }
  if (spareLargeArea > kSpareArea) ForgetSpareLargeOnes(now_ - kRecentLists);

  // Shelves cannot take room back. Once the first page is nearly used up, mostly by what is no longer shown, the atlas
  // starts afresh.
  const Shelf& top = pages_.front().shelving.shelves.back();
  const bool crowded = pages_.size() > 1 || top.y + top.height > kPageSide * 2 / 3;
  if (crowded && PageAreaUsedSince(now_ - kRecentLists) <= allocatedArea_ / 2) StartAfresh();
}

size_t RasterCache::PageAreaUsedSince(int64_t since) const {
  size_t area = 0;
  for (const auto& [key, source] : sources_)
    for (const auto& raster : source.rasters)
      if (!IsLarge(raster->size) && raster->lastUse >= since) area += Area(raster->size + 2);
  return area;
}

void RasterCache::StartAfresh() {
  // Those not yet stored go too, large ones included, so that whoever finds them again makes them anew.
  Forget([](const Raster& raster) { return !raster.ownTexture; });
  pages_.erase(pages_.begin() + 1, pages_.end());
  pages_.front().shelving.shelves = {{0, kWhiteSide, kWhiteSide}};
  allocatedArea_ = 0;
}

size_t RasterCache::Bytes() const {
  size_t area = 0;
  for (const Page& page : pages_) area += Area({kPageSide, page.shelving.height});
  for (const auto& [key, source] : sources_)
    for (const auto& raster : source.rasters) area += raster->ownTexture ? Area(raster->size) : 0;
  return area * sizeof(Pixel);
}

}  // namespace Engine
