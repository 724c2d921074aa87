/*
 * Shows text in three cached stages: Measured lays it out in ems, Fitted picks the font size and
 * line breaks for the node's box, and DrawGlyphs fetches glyph images for the pixel size on
 * screen. Each stage runs again only when what it depends on has changed. Queries such as
 * TextBounds and LineCount go through Fitted, so they agree with what is drawn.
 */
#include "engine/ui/Label.h"

#include <limits>

#include "engine/assets/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// So that a box that was made to its text's preferred size holds it.
constexpr float kRoundingSlack = 0.05f;
constexpr float kShrinkStep = 0.96f;
// An outlineWidth of 0.5 gives a stroke of 0.1 em.
constexpr float kEmsPerOutlineWidth = 0.2f;
// Larger text is stretched.
constexpr int kMaxPixelSize = 400;

// An extent of zero sets no limit.
float LimitOf(float extent) { return extent > 0 ? extent + kRoundingSlack : kUnlimited; }

// What the size and the line breaks depend on, besides the text.
struct Fit {
  Vec2 room;
  float largest = 0, smallest = 0;
  bool wrap = false;
  bool operator==(const Fit&) const = default;
};

// The images of a text's glyphs, in its order.
struct GlyphImages {
  int pixelSize = 0, outline = 0;
  std::vector<GlyphImage> images;
};

}  // namespace

// Measured replaces it as a whole, so a new text, face or richText also drops the fit, the
// preferred size and the glyph images. Const methods may fill it, since the label only holds a
// pointer to it.
struct Label::Cache {
  // Null when the text has changed since it was measured.
  Typeface* face = nullptr;
  bool richText = false;
  TextLayout layout;

  std::optional<Fit> fit;
  float size = 0;
  bool overflows = false;

  // In ems: the width that was asked about, and the answer.
  std::optional<std::pair<float, Vec2>> preferred;
  GlyphImages fill, outline;
};

REGISTER_COMPONENT(Label);

Label::Label() : cache_(std::make_unique<Cache>()) {
  color = *Color::Parse("ink");
  // Taps go through text to what lies behind it, unless a template says otherwise.
  catchesHits = false;
}

Label::~Label() = default;

void Label::Describe(ClassInfo& info) {
  Graphic::Describe(info);
  DescribeAlignment<Label>(info);
  // Set through the method, so that the cache notices the change.
  info.Field("text", &Label::SetText);
  info.Field("font", &Label::font);
  info.Field("fontSize", &Label::fontSize);
  info.Field("autoSize", &Label::autoSize);
  info.Field("fontSizeMin", &Label::fontSizeMin);
  info.Field("fontSizeMax", &Label::fontSizeMax);
  info.Field("wrap", &Label::wrap);
  info.Field("richText", &Label::richText);
  info.Field("outlineWidth", &Label::outlineWidth);
  info.Field("outlineColor", &Label::outlineColor);
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cache_->face = nullptr;
}

Typeface& Label::Face() const {
  // Looked up on every call: after a change of locale the face differs from the cached one, and
  // Measured lays the text out again.
  return font ? font->Face() : Typeface::At(Typeface::IndexOf(Service<Localization>().Locale()));
}

Label::Cache& Label::Measured() const {
  Typeface& face = Face();
  if (cache_->face != &face || cache_->richText != richText)
    *cache_ = {&face, richText, TextLayout(richText ? RichText::Parse(text_) : RichText::Plain(text_), face)};
  return *cache_;
}

Label::Cache& Label::Fitted() const {
  Cache& cache = Measured();
  const Vec2 box = GetNode().Size();
  const float largest = std::max(1.f, autoSize && fontSizeMax > 0 ? fontSizeMax : fontSize);
  // Without autoSize both sizes are the same, so the loop below tries just one.
  const Fit fit{{LimitOf(box.x), LimitOf(box.y)}, largest, autoSize ? std::max(1.f, fontSizeMin) : largest, wrap};
  if (cache.fit == fit) return cache;

  cache.fit = fit;
  // From 100 it tries 96, then 92.16 and so on, with the last step held at the smallest size. The
  // layout keeps the line breaks of the size that was settled on.
  for (cache.size = fit.largest;; cache.size = std::max(fit.smallest, cache.size * kShrinkStep)) {
    // The layout measures in ems, so a room of 200 at size 40 is 5 wide.
    cache.layout.Wrap(wrap ? fit.room.x / cache.size : kUnlimited);
    const Vec2 size = cache.layout.Size() * cache.size;
    // A split word counts as overflow, so that text shrinks before its words are broken.
    cache.overflows = size.x > fit.room.x || size.y > fit.room.y || cache.layout.SplitsAWord();
    if (!cache.overflows || cache.size <= fit.smallest) return cache;
  }
}

float Label::Advance(char32_t character) const { return Face().Advance(character) * fontSize; }

Vec2 Label::PreferredSize() const {
  Cache& cache = Measured();
  // Goes by fontSize even with autoSize, so the answer does not depend on the size that Fitted
  // picks.
  const float width = wrap ? LimitOf(GetNode().Size().x) / std::max(1.f, fontSize) : kUnlimited;
  if (!cache.preferred || cache.preferred->first != width) {
    // A copy, since wrapping the cached layout would undo the line breaks that Fitted chose.
    TextLayout trial = cache.layout;
    trial.Wrap(kUnlimited);
    const float unwrapped = trial.Size().x;
    trial.Wrap(width);
    // The width is that of the text without wrapping, but the height is that of the text wrapped
    // to the node's present width.
    cache.preferred = {width, {unwrapped, trial.Size().y}};
  }
  return cache.preferred->second * fontSize;
}

Rect Label::TextBounds() const {
  const Cache& cache = Fitted();
  const Vec2 size = cache.layout.Size() * cache.size;
  const Vec2 corner = TopLeftIn(GetNode().LocalRect(), size, align, verticalAlign);
  // The corner is the top left one and y points up, so the text reaches down from it.
  return {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
}

float Label::ShownFontSize() const { return Fitted().size; }
int Label::LineCount() const { return static_cast<int>(Fitted().layout.Lines().size()); }
bool Label::Overflows() const { return Fitted().overflows; }

void Label::Draw(DrawList& list) {
  if (text_.empty() || !list.IsVisible(TextBounds())) return;
  // The outline goes first, so that the fill of every glyph covers it, also where neighbours
  // touch.
  if (outlineWidth > 0) DrawGlyphs(list, true);
  DrawGlyphs(list, false);
}

void Label::DrawGlyphs(DrawList& list, bool asOutline) const {
  // Brings the cache up to date through Fitted; the lines below read it directly and rely on that.
  const Rect bounds = TextBounds();
  const float size = cache_->size;
  const auto& glyphs = cache_->layout.Glyphs();

  // Holds the pixel size between 1 and kMaxPixelSize: at size 500 and a raster scale of 1, the
  // scale becomes 0.8 and the glyphs are made at 400 pixels. Dividing by the same scale below
  // brings them back to 500.
  const float scale = std::clamp(list.RasterScale(), 1 / size, kMaxPixelSize / size);
  const auto inPixels = [&](float ems) { return std::max(1, static_cast<int>(std::lround(ems * size * scale))); };
  const int pixelSize = inPixels(1), outline = asOutline ? inPixels(outlineWidth * kEmsPerOutlineWidth) : 0;
  GlyphImages& shown = asOutline ? cache_->outline : cache_->fill;
  // Images are found by glyph index, so the list is rebuilt as a whole.
  if (shown.pixelSize != pixelSize || shown.outline != outline) {
    shown = {pixelSize, outline};
    for (const auto& glyph : glyphs) shown.images.push_back(cache_->face->Image(glyph.character, pixelSize, outline));
  }

  float baseline = bounds.max.y - TextLayout::kBaseline * size;
  for (const auto& line : cache_->layout.Lines()) {
    // Lines are aligned within the text's bounds: a centred line of 60 in bounds of 100 starts 20
    // from the left.
    const float left = bounds.min.x + (bounds.Size().x - line.width * size) * SpareShare(align);
    for (size_t i = line.first; i < line.last; ++i) {
      const GlyphImage& image = shown.images[i];
      // A glyph without ink, such as a space, has only its advance.
      if (!image.bitmap) continue;
      const Vec2 pen = list.Snapped({left + (glyphs[i].start - glyphs[line.first].start) * size, baseline});
      // The image's offset names its top edge, while the rectangle starts at the bottom left.
      const Vec2 corner = pen + Vec2(image.left, image.top - image.bitmap->height) / scale;
      // The label's colour is made opaque here because its alpha is multiplied in below; at 0.5 it
      // would otherwise count twice and give 0.25.
      const Color own = (asOutline ? outlineColor : glyphs[i].color).value_or(color.WithAlpha(1));
      list.AddBitmap(image.bitmap, {corner, corner + Vec2(image.bitmap->width, image.bitmap->height) / scale},
                     own.WithAlpha(own.a * color.a));
    }
    baseline -= TextLayout::kLinePitch * size;
  }
}

}  // namespace Engine
