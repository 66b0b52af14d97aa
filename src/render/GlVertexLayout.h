// Attribute pointers for a vertex buffer of tightly packed floats.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <initializer_list>

namespace dg::render {

// With the buffer bound to GL_ARRAY_BUFFER and the VAO bound: attribute i (from `first` on)
// takes the next `sizes[i]` floats of each vertex.
inline void SetFloatLayout(std::initializer_list<int> sizes, GLuint first = 0) {
  GLsizei stride = 0;
  for (int s : sizes) stride += s * static_cast<GLsizei>(sizeof(float));
  uintptr_t offset = 0;
  GLuint index = first;
  for (int s : sizes) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, s, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += static_cast<uintptr_t>(s) * sizeof(float);
    ++index;
  }
}

}  // namespace dg::render
