#include "engine/platform/native/gl_shader.h"

#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr const char* kVaryings = R"(
precision highp float;
varying vec2 uv;
varying vec4 color;
varying vec2 style;  // sharpness, edge
varying vec2 inMask;
)";

constexpr const char* kVertexSource = R"(
uniform vec2 viewport;
uniform vec4 maskArea;
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec3 aStyle;
void main() {
    uv = aUv;
    color = aColor;
#if DISTANCE
    style = aStyle.yz;
#endif
#if MASKED
    inMask = (aPosition - maskArea.xy) / maskArea.zw;
#endif
    gl_Position = vec4(aPosition / viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The bias keeps shrunken sprites from going soft half-way between two mipmaps. Without mipmaps it would change
// nothing but still cost: a software renderer takes a plain lookup by a quicker path.
constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec4 maskUv;
uniform float maskHole;
void main() {
#if TEXTURED && MIPMAPPED
    vec4 texel = texture2D(picture, uv, -0.5);
#elif TEXTURED
    vec4 texel = texture2D(picture, uv);
#else
    vec4 texel = vec4(1.0);
#endif
#if DISTANCE
    texel = vec4(clamp((texel.a - style.y) * style.x + 0.5, 0.0, 1.0));
#endif
#if MASKED
    vec2 held = clamp(inMask, 0.0, 1.0);
    float shape = texture2D(mask, mix(maskUv.xy, maskUv.zw, held)).a * float(held == inMask);
    texel *= mix(shape, 1.0 - shape, maskHole);
#endif
#if TINTED
    gl_FragColor = texel * color;
#else
    gl_FragColor = texel;
#endif
}
)";

// The caller detaches and deletes the shader once the program is linked. It is deleted only after it is detached:
// a browser's context forgets a deleted shader at once and then refuses to detach it.
GLuint Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("Cannot compile a shader: {}", log));
    }
    glAttachShader(program, shader);
    return shader;
}

std::string Preamble(const GlShader::Kind& kind) {
    return fmt::format(
        "#define TEXTURED {:d}\n#define MIPMAPPED {:d}\n#define DISTANCE {:d}\n#define MASKED {:d}\n#define TINTED "
        "{:d}\n{}",
        kind.textured, kind.mipmapped, kind.distanceField, kind.masked, kind.tinted, kVaryings);
}

}  // namespace

GlShader::GlShader(const Kind& kind) : program_(glCreateProgram()) {
    const std::string preamble = Preamble(kind);
    const GLuint shaders[] = {Attach(program_, GL_VERTEX_SHADER, preamble + kVertexSource),
                              Attach(program_, GL_FRAGMENT_SHADER, preamble + kFragmentSource)};
    glBindAttribLocation(program_, kPosition, "aPosition");
    glBindAttribLocation(program_, kUv, "aUv");
    glBindAttribLocation(program_, kColor, "aColor");
    glBindAttribLocation(program_, kStyle, "aStyle");
    glLinkProgram(program_);
    // The linked program is all that is drawn with: what the driver keeps of each shader's source and compiling goes.
    for (const GLuint shader : shaders) {
        glDetachShader(program_, shader);
        glDeleteShader(shader);
    }
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("Cannot link the shaders");

    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "picture"), kTextureUnit);
    glUniform1i(glGetUniformLocation(program_, "mask"), kMaskUnit);
    viewport_ = glGetUniformLocation(program_, "viewport");
    maskArea_ = glGetUniformLocation(program_, "maskArea");
    maskUv_ = glGetUniformLocation(program_, "maskUv");
    maskHole_ = glGetUniformLocation(program_, "maskHole");
}

void GlShader::Use(PixelSize viewport, const std::optional<AlphaMask>& mask) const {
    glUseProgram(program_);
    glUniform2f(viewport_, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    if (!mask) return;
    const Vec2 size = glm::max(mask->area.Size(), Vec2(0.001f));
    glUniform4f(maskArea_, mask->area.min.x, mask->area.min.y, size.x, size.y);
    glUniform4f(maskUv_, mask->uv.min.x, mask->uv.max.y, mask->uv.max.x, mask->uv.min.y);
    glUniform1f(maskHole_, mask->hole ? 1 : 0);
}

}  // namespace Engine
