#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace drovana::gl {

// A linked pair of shaders.
class Program {
public:
    // The sources leave out the version and the default precision. Throws SetupError.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void use() const { glUseProgram(name); }
    GLint uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

private:
    GLuint name = glCreateProgram();
};

} // namespace drovana::gl
