// stb's image reader and PNG writer, compiled into the browser build (the desktop links
// Debian's libstb, which has no web counterpart).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
