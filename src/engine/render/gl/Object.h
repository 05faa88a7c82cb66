#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

namespace drovana::gl {

// Owns one object of the current context, which must outlive it.
template <auto create, auto destroy>
class Object {
public:
    Object() { create(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { destroy(1, &name); }

    GLuint id() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

// Where GL asks for a pointer into the bound buffer, it takes an offset in bytes in its place.
inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's own convention
}

} // namespace drovana::gl
