// The browser build's GL: WebGL 2 through OpenGL ES 3.0, under the header name the renderer
// includes on the desktop (where libepoxy resolves the desktop GL).
#pragma once

#include <GLES3/gl3.h>

// Desktop multisampling is a switch; a WebGL context antialiases for its whole life instead,
// and has no such capability to enable.
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
