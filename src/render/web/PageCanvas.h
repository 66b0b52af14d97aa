// The canvas fills the page: its size follows the browser window (portrait or landscape) at
// the device's pixel ratio, and sound starts on the first tap, as browsers require.
#pragma once

namespace dg::render::PageCanvas {

// Sizes the current window's canvas to the page now and whenever the page is resized.
void FollowPage();

}  // namespace dg::render::PageCanvas
