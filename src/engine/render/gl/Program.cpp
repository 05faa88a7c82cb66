/*
 * Compiles a vertex and a fragment shader, links them, and throws SetupError with the driver's log
 * if one of these steps fails. The defines go into both stages, so one pair of sources can give
 * several variants.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/Fatal.h"

namespace drovana::gl {
namespace {

// Shaders and programs are asked for their status and their log in the same way.
void require(GLuint object, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
    GLint isGood = GL_FALSE;
    get(object, status, &isGood);
    if (isGood == GL_TRUE) return;

    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    // Keeps the message on one line.
    std::replace(log.begin(), log.end(), '\n', ' ');
    throw SetupError(fmt::format("the graphics driver refused a shader: {}", log.data()));
}

void attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // GLSL wants the version before all else, so the defines can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on with the program
    // The shader can still be asked, because deleting an attached one only marks it until the
    // program lets go.
    require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    attach(name, GL_VERTEX_SHADER, defines, vertexSource);
    attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    require(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

} // namespace drovana::gl
