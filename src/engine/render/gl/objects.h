#pragma once

#include "engine/core/math.h"

#include <GLES3/gl3.h>
#include <span>

/// Thin owners of OpenGL objects. All of them need the context that made them to be current.
namespace Velkaro::Engine::Gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;

class Program {
public:
    /// The sources carry no version line. One that does not compile throws.
    Program(const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_name); }

    // These set a uniform of the program in use. `name` is a literal: its address finds the location again.
    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
    void Set(const char* name, const Vec3& value) { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Vec4& value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Color& value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GLuint _name;
    std::vector<std::pair<const char*, GLint>> _locations;
};

/// A picture that can be drawn into and then sampled or read.
struct ColorTarget {
    explicit ColorTarget(Vec2Int pixels);

    Vec2Int size;
    Image image;
    Framebuffer framebuffer;
};

/// Where the world is drawn: multisampled, and with depth.
struct SceneTarget {
    explicit SceneTarget(Vec2Int pixels);

    /// Averages the samples into `resolved`.
    void Resolve() const;

    ColorTarget resolved;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer framebuffer;
};

template <class T>
void Upload(GLenum kind, const Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Reads an attribute from the bound buffer. Bytes arrive as 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);
/// Filters and clamps the bound texture.
void SetSampling(GLint minification = GL_LINEAR);
void SetEnabled(GLenum capability, bool enabled);

} // namespace Velkaro::Engine::Gl
