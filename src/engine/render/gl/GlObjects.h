#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

// Owns one GL object, from a pair such as glGenTextures and glDeleteTextures.
template <auto Generate, auto Delete>
class GlName {
 public:
  GlName() { Generate(1, &name_); }
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlName() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

// Premultiplied RGBA, filtered and clamped. Its texels are undefined until they are written.
class GlTexture {
 public:
  explicit GlTexture(glm::ivec2 size);

  void Write(glm::ivec2 corner, glm::ivec2 size, const Pixel* rows) const;
  GLuint Name() const { return name_; }

 private:
  GlName<glGenTextures, glDeleteTextures> name_;
};

// The one vertex shader, which takes DrawList's vertices, with a fragment shader. That one sees the varyings `pixel`,
// `uv` and `tint` and the sampler `source`, and writes `result`.
class GlProgram {
 public:
  explicit GlProgram(const std::string& fragmentShader);
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use(Vec2 viewSize) const;
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace Engine
