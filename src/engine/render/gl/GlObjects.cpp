/*
 * Creates textures and shader programs and fills or activates them. A texture gets its storage
 * when constructed and its texels later, through Write. A program joins the shared vertex shader
 * to a fragment body, and Use has to run before its other uniforms are set. All of it needs a
 * current GL context and leaves GL's bindings changed.
 */
#include "engine/render/gl/GlObjects.h"

#include <array>

#include "engine/base/Error.h"

namespace Engine {
namespace {

// Maps 0..viewSize to -1..1: in a view 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5. y is not
// flipped, so 0 is GL's bottom edge.
constexpr char kVertexShader[] = R"(#version 300 es
uniform vec2 viewSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 color;
out vec2 pixel, uv;
out vec4 tint;
void main() {
  pixel = position;
  uv = vertexUv;
  tint = color;
  gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr char kFragmentPrelude[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D source;
in vec2 pixel, uv;
in vec4 tint;
out vec4 result;
)";

void Attach(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GlTexture::GlTexture(glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void GlTexture::Write(glm::ivec2 corner, glm::ivec2 size, const Pixel* rows) const {
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

GlProgram::GlProgram(const std::string& fragmentShader) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, kVertexShader);
  Attach(name_, GL_FRAGMENT_SHADER, kFragmentPrelude + fragmentShader);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  // A shader that failed to compile fails the link too, so this one check covers both.
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
  // The destructor does not run when a constructor throws, so the name is freed here, after the
  // log is read.
  glDeleteProgram(name_);
  throw Error("the graphics driver refuses a shader: {}", reason.data());
}

void GlProgram::Use(Vec2 viewSize) const {
  glUseProgram(name_);
  glUniform2f(Uniform("viewSize"), viewSize.x, viewSize.y);
}

}  // namespace Engine
