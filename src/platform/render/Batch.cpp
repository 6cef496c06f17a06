/*
 * Turns quads into vertices in clip space and keeps them until something forces a draw: a change
 * of texture, a new confining rectangle or an explicit flush. The constructor sets the program,
 * buffer, vertex layout and blending once, and flush relies on them still being in force. A frame
 * starts with begin, whose size add and confine need for their conversions, and must end with
 * flush or the last quads stay undrawn.
 */
#include "platform/render/Batch.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace platform {

namespace {

constexpr const char* kVertexShader = R"(
attribute vec4 place;
attribute vec4 times;
attribute vec4 plus;
varying vec2 vUv;
varying vec4 vTimes;
varying vec4 vPlus;
void main() {
    gl_Position = vec4(place.xy, 0.0, 1.0);
    vUv = place.zw;
    vTimes = times;
    vPlus = plus;
})";

// Texels are premultiplied, so the offset is scaled by the texel's alpha to stay within the
// picture's shape. The final factor fades colour and alpha together.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vTimes;
varying vec4 vPlus;
void main() {
    vec4 texel = texture2D(picture, vUv);
    gl_FragColor = vec4(texel.rgb * vTimes.rgb + vPlus.rgb * texel.a, texel.a * vPlus.a) * vTimes.a;
})";

enum Attribute : GLuint { kPlace, kTimes, kPlus };

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader; it lives as long as the program it is attached to.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, kPlace, "place");
    glBindAttribLocation(program, kTimes, "times");
    glBindAttribLocation(program, kPlus, "plus");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

void describe(Attribute attribute, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, 255 arriving as 1.0; floats pass as they are.
    glVertexAttribPointer(attribute, 4, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
}

std::array<std::uint8_t, 4> toBytes(Channels color, double fourth) {
    const auto byte = [](double value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
    };
    return {byte(color.red), byte(color.green), byte(color.blue), byte(fourth)};
}

}  // namespace

Batch::Batch() : program_(linkProgram()) {
    glUseProgram(program_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describe(kPlace, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, x));
    describe(kTimes, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, times));
    describe(kPlus, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, plus));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batch::~Batch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void Batch::begin(int width, int height) {
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    glViewport(0, 0, width, height);
    // glClear obeys the scissor, which would leave the rest of the surface uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

void Batch::confine(const Rect& area) {
    // The scissor applies at the time of drawing, so quads gathered under the old rectangle go
    // first.
    flush();
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    // Edges are rounded, not the size, so adjoining areas meet. OpenGL counts from the bottom: y
    // 100 to 250 on a surface 600 high starts at 350.
    glScissor(whole(area.x), height_ - whole(area.bottom()), whole(area.right()) - whole(area.x),
              whole(area.bottom()) - whole(area.y));
}

void Batch::add(unsigned texture, const Rect& uv, const Transform& toSurface, const Rect& area,
                const Ink& ink) {
    if (texture != texture_) flush();
    texture_ = texture;
    const auto times = toBytes(ink.tint.times, ink.alpha);
    // A zero here leaves the output without alpha, so blending adds the colour and keeps what is
    // behind.
    const auto plus = toBytes(ink.tint.plus, ink.additive ? 0 : 1);
    const auto corner = [&](double x, double y, double u, double v) {
        const Point p = toSurface(Point{x, y});
        // At width 800, x 200 becomes -0.5; y is turned over because clip space points up.
        return Vertex{static_cast<float>(2 * p.x / width_ - 1),
                      static_cast<float>(1 - 2 * p.y / height_),
                      static_cast<float>(u),
                      static_cast<float>(v),
                      times,
                      plus};
    };
    const Vertex topLeft = corner(area.x, area.y, uv.x, uv.y);
    const Vertex topRight = corner(area.right(), area.y, uv.right(), uv.y);
    const Vertex bottomLeft = corner(area.x, area.bottom(), uv.x, uv.bottom());
    const Vertex bottomRight = corner(area.right(), area.bottom(), uv.right(), uv.bottom());
    vertices_.insert(vertices_.end(),
                     {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
}

void Batch::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace platform
