/*
 * Draws lists with OpenGL into the window or a render texture and returns the number of batches,
 * one draw call each. BuildBatches comes before the target is bound, because making a texture
 * resident can bind another framebuffer; it also uploads the geometry that DrawBatches reads.
 * Textures go up when first used and later just where rows are stale. Colours are premultiplied on
 * their way to the GPU, as the blend function expects. vertices_ and indices_ are scratch space
 * that each draw refills.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <cstddef>

namespace Engine {
namespace {

using PixelVertex = DrawList::PixelVertex;
using Stencil = DrawList::Stencil;

constexpr char kPlainShader[] = "void main() { result = texture(source, uv) * tint; }";

// For plain colour, which a software rasteriser fills markedly faster when it need not sample the white spot.
constexpr char kColourShader[] = "void main() { result = tint; }";

// The distance is measured to the box spanned by the corner centres, and is 0 inside it. With
// radius 8, a pixel 7.5 away is fully covered, one at 8 half and one at 8.5 not at all.
constexpr char kRoundedShader[] = R"(
uniform vec4 cornerCentres;
uniform float radius;
void main() {
  float fromCentre = distance(pixel, clamp(pixel, cornerCentres.xy, cornerCentres.zw));
  result = texture(source, uv) * tint * clamp(radius + 0.5 - fromCentre, 0.0, 1.0);
})";

// Discarded fragments leave the stencil alone. The others write zero, which the blend function
// turns into no change of colour, so a mask shapes the stencil without being seen.
constexpr char kStencilShader[] = R"(
void main() {
  if (texture(source, uv).a < 0.5) discard;
  result = vec4(0.0);
})";

// The weights add up to 1 (0.4026 + 2 * 0.2442 + 2 * 0.0545), so a blur keeps the overall
// brightness.
constexpr char kBlurShader[] = R"(
uniform vec2 reach;
vec4 pairAt(float share) { return texture(source, uv - reach * share) + texture(source, uv + reach * share); }
void main() { result = 0.4026 * texture(source, uv) + 0.2442 * pairAt(0.5) + 0.0545 * pairAt(1.0); })";

// Compiles on first use. Later calls ignore `shader`, so a given `program` must be paired with the
// same one everywhere.
const GlProgram& Built(std::optional<GlProgram>& program, const char* shader) {
  return program ? *program : program.emplace(shader);
}

void Clear(Color color, bool stencilToo) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | (stencilToo ? GL_STENCIL_BUFFER_BIT : 0));
}

void Scissor(glm::ivec2 corner, glm::ivec2 size) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

// Raise and Lower change only pixels that stand at `depth`. Raising at depth 1 gives 2 just where
// the outer mask already left 1, so nested masks intersect.
void SetStencil(Stencil stencil, int depth) {
  if (stencil == Stencil::Test && depth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, depth, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Test ? GL_KEEP : stencil == Stencil::Raise ? GL_INCR : GL_DECR);
}

bool UsesStencil(const DrawList::Content& content) {
  return std::ranges::any_of(content.commands, [](const auto& command) { return command.stencil != Stencil::Test; });
}

// A texture 4096 texels wide goes up 16 rows at a time.
constexpr int kUploadSliceTexels = 64 * 1024;

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

GlDevice::GlDevice() : plain_(kPlainShader) {
  // These two stay bound: UploadGeometry and the draw calls rely on it and never bind them again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto describe = [](GLuint attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so that a tint of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(PixelVertex), BufferOffset(offset));
  };
  describe(0, 2, GL_FLOAT, offsetof(PixelVertex, position));
  describe(1, 2, GL_FLOAT, offsetof(PixelVertex, uv));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(PixelVertex, premultiplied));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

int GlDevice::DrawToWindow(const DrawList::Content& content, glm::ivec2 origin) {
  const auto batches = BuildBatches(content, true);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The scissor test is still off, so this also inks the window around the canvas; the background
  // below stays within it.
  Clear(kInk, UsesStencil(content));
  Scissor(origin, content.size);
  if (content.background != kInk) Clear(content.background, false);
  DrawBatches(batches, origin, content.size);
  return static_cast<int>(batches.size());
}

int GlDevice::DrawToTexture(const DrawList::Content& content, const std::shared_ptr<RenderTexture>& target,
                            bool onTop) {
  const auto batches = BuildBatches(content, false);
  const bool usesStencil = UsesStencil(content);
  BindTarget(*target, usesStencil);
  // Drawing on top keeps the stencil as well as the colours, whatever it holds, which is why
  // StillLayer::Added turns down masks.
  if (!onTop) Clear(content.background, usesStencil);
  DrawBatches(batches, {0, 0}, content.size);
  ++target->version_;
  return static_cast<int>(batches.size());
}

void GlDevice::Copy(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target, Vec2 reach) {
  // Before BindTarget, because making the source resident may bind a framebuffer of its own.
  const GLuint texture = MakeResident(*source).texture.Name();
  BindTarget(*target, false);
  // Blending stays on, so the target's old texels would show through wherever the source is not
  // opaque.
  Clear({0, 0, 0, 0}, false);
  glViewport(0, 0, target->Width(), target->Height());
  glBindTexture(GL_TEXTURE_2D, texture);
  const GlProgram& program = reach == Vec2{0} ? plain_ : Built(blurring_, kBlurShader);
  // A view of one by one lets the unit square's corners cover the whole target.
  program.Use({1, 1});
  glUniform2f(program.Uniform("reach"), reach.x, reach.y);
  vertices_.clear();
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
    vertices_.push_back({corner, corner, {255, 255, 255, 255}});
  indices_ = {0, 1, 2, 2, 1, 3};
  UploadGeometry();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
  ++target->version_;
}

Bitmap GlDevice::ReadPixels(const std::shared_ptr<RenderTexture>& texture) {
  BindTarget(*texture, false);
  Bitmap bitmap(texture->Width(), texture->Height());
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL gives the bottom row first, a bitmap starts at the top. Of 5 rows, two pairs change
  // places and the middle one stays.
  for (int y = 0; y < bitmap.height / 2; ++y)
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, bitmap.height - 1 - y));
  return bitmap;
}

size_t GlDevice::TextureBytes() const {
  size_t bytes = rasters_.Bytes();
  for (const auto& [id, resident] : residents_) bytes += resident.bytes;
  return bytes;
}

GlDevice::Resident& GlDevice::MakeResident(Texture& texture) {
  const glm::ivec2 size = texture.Size();
  auto entry = residents_.find(texture.Id());
  if (entry == residents_.end()) {
    entry = residents_.emplace(texture.Id(), Resident{texture, GlTexture(size), sizeof(Pixel) * size.x * size.y}).first;
    texture.firstStaleRow_ = 0;
    // A texture without pixels gets an empty range here and a framebuffer below; others are due
    // for a full upload.
    texture.lastStaleRow_ = texture.pixels_.height - 1;
    if (texture.pixels_.pixels.empty()) {
      glBindFramebuffer(GL_FRAMEBUFFER, entry->second.framebuffer.emplace());
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry->second.texture.Name(), 0);
      // New texture storage has undefined texels. The clear needs the scissor test off, and this
      // framebuffer stays bound afterwards.
      Clear({0, 0, 0, 0}, false);
    }
  }
  // In slices, so that a large texture is not held twice over while it goes up.
  const int sliceRows = std::max(1, kUploadSliceTexels / size.x);
  for (int first = texture.firstStaleRow_; first <= texture.lastStaleRow_; first += sliceRows) {
    Bitmap rows(size.x, std::min(sliceRows, texture.lastStaleRow_ - first + 1));
    for (int y = 0; y < rows.height; ++y) {
      // Texture rows count from the bottom and bitmap rows from the top: with 100 rows, row 10 is
      // read from bitmap row 89.
      const Pixel* row = &texture.pixels_.At(0, size.y - 1 - first - y);
      std::transform(row, row + size.x, &rows.At(0, y), [](Pixel pixel) { return pixel.Premultiplied(); });
    }
    entry->second.texture.Write({0, first}, {size.x, rows.height}, rows.pixels.data());
  }
  texture.firstStaleRow_ = 0;
  texture.lastStaleRow_ = -1;
  return entry->second;
}

void GlDevice::BindTarget(RenderTexture& target, bool withStencil) {
  Resident& resident = MakeResident(target);
  glBindFramebuffer(GL_FRAMEBUFFER, *resident.framebuffer);
  // The stencil is made when a target first needs one and then kept; a texture's size never
  // changes, so it goes on fitting.
  if (!withStencil || resident.stencil) return;
  glBindRenderbuffer(GL_RENDERBUFFER, resident.stencil.emplace());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.Width(), target.Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *resident.stencil);
}

std::vector<GlDevice::Batch> GlDevice::BuildBatches(const DrawList::Content& content, bool endsFrame) {
  // Drops the GL textures whose owners are gone.
  std::erase_if(residents_, [](const auto& entry) { return !entry.second.owner; });
  const auto regions = rasters_.Prepare(content.commands, content.hidden, endsFrame);
  vertices_ = content.vertices;
  indices_.clear();
  std::vector<Batch> batches;
  for (size_t i = 0; i < content.commands.size(); ++i) {
    const DrawList::Command& command = content.commands[i];
    RasterCache::Region region = regions[i];
    if (command.paint.texture) region = {MakeResident(*command.paint.texture).texture.Name(), Vec2{0}, Vec2{1}};
    const bool plainColour = !region.texture;
    // Plain colour samples a white spot. The last batch's texture is passed so that the spot can
    // come from it and the batch can go on.
    if (plainColour) region = rasters_.White(batches.empty() ? 0 : batches.back().texture);

    // Maps a command's own 0 to 1 onto its region: with origin 0.25 and scale 0.5, 1 becomes 0.75.
    // It reads from `content`, so no uv is mapped twice.
    for (uint32_t v = command.firstVertex; v < command.firstVertex + command.vertexCount; ++v)
      vertices_[v].uv = region.uvOrigin + content.vertices[v].uv * region.uvScale;
    // Only neighbours merge, which keeps the painting order.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != command.clip ||
        batches.back().stencil != command.stencil)
      batches.push_back({region.texture, command.clip, command.stencil, indices_.size(), 0, true});
    // One textured command makes the whole batch sample; its plain ones still come out right
    // through the white spot.
    batches.back().plainColour &= plainColour;
    // Indices become absolute, since one draw call spans several commands: index 2 of a command at
    // vertex 40 becomes 42.
    for (uint32_t n = 0; n < command.indexCount; ++n)
      indices_.push_back(command.firstVertex + content.indices[command.firstIndex + n]);
    batches.back().indexCount += command.indexCount;
  }
  UploadGeometry();
  return batches;
}

void GlDevice::UploadGeometry() const {
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(PixelVertex), vertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices_) * sizeof(uint32_t), indices_.data(), GL_STREAM_DRAW);
}

void GlDevice::DrawBatches(const std::vector<Batch>& batches, glm::ivec2 origin, glm::ivec2 size) {
  glViewport(origin.x, origin.y, size.x, size.y);
  for (const Batch& batch : batches) {
    UseProgramFor(batch, size);
    // Clips count from the content's corner, the scissor box from the framebuffer's.
    Scissor(origin + glm::ivec2{batch.clip.bounds.min}, batch.clip.bounds.Size());
    SetStencil(batch.stencil, batch.clip.stencilDepth);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(uint32_t)));
  }
  // glClear heeds the scissor box, so a later clear would otherwise reach no further than the last
  // batch's clip.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

void GlDevice::UseProgramFor(const Batch& batch, Vec2 viewSize) {
  if (batch.stencil != Stencil::Test) return Built(stencilling_, kStencilShader).Use(viewSize);
  // Colour alone can skip sampling here; under a rounded clip it goes through the white spot.
  if (batch.clip.radius <= 0)
    return batch.plainColour ? Built(colouring_, kColourShader).Use(viewSize) : plain_.Use(viewSize);
  const GlProgram& program = Built(rounded_, kRoundedShader);
  // A box from 0 to 100 with radius 8 has its corner centres at 8 and 92.
  const Rect centres{batch.clip.roundedBox.min + batch.clip.radius, batch.clip.roundedBox.max - batch.clip.radius};
  // glUniform calls act on the program in use, so this has to come before them.
  program.Use(viewSize);
  glUniform4f(program.Uniform("cornerCentres"), centres.min.x, centres.min.y, centres.max.x, centres.max.y);
  glUniform1f(program.Uniform("radius"), batch.clip.radius);
}

}  // namespace Engine
