/*
 * Creates shader programs and render targets, and wraps the repeated calls for attributes and
 * sampling. Much of it acts on whatever is currently bound, so callers bind the vertex array,
 * buffer or texture first. The target constructors leave their own framebuffer bound.
 */
#include "engine/render/gl/objects.h"

#include "engine/core/error.h"

namespace Velkaro::Engine::Gl {

namespace {

// An upper limit: SceneTarget takes fewer if the driver offers fewer.
constexpr GLint WantedSamples = 4;

void Attach(GLuint program, GLenum stage, const char* source) {
    // The version has to be the very first line, and fragment shaders have no default float
    // precision in OpenGL ES, so both are put in front of each source here.
    const std::array sources{"#version 300 es\nprecision highp float;\nprecision highp int;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while attached to the program, so the status
    // and log below can still be read.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw Error("A shader does not compile: {}", log.data());
    }
}

} // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw Error("A shader program does not link: {}", log.data());
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

// Compares addresses, not text. The same name from another literal at worst adds a second entry
// with the same location. A uniform the program lacks is stored as -1, which OpenGL ignores when
// it is set.
GLint Program::Locate(const char* name) {
    for (const auto& [known, location] : _locations)
        if (known == name)
            return location;
    return _locations.emplace_back(name, glGetUniformLocation(_name, name)).second;
}

// The storage is immutable, so a new size takes a new target.
ColorTarget::ColorTarget(Vec2Int pixels) : size(pixels) {
    glBindTexture(GL_TEXTURE_2D, image);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image, 0);
}

SceneTarget::SceneTarget(Vec2Int pixels) : resolved(pixels) {
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, WantedSamples), format, pixels.x, pixels.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Resolving samples demands equal rectangles and formats on both sides, so `color` and the
// resolved image are both GL_RGBA8. This changes the framebuffer bindings, so bind the next output
// afterwards.
void SceneTarget::Resolve() const {
    const Vec2Int size = resolved.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Records into the bound vertex array and reads from the buffer bound to GL_ARRAY_BUFFER at the
// time of the call. Bytes are normalised, so 255 arrives as 1.0.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(GLint minification) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace Velkaro::Engine::Gl
