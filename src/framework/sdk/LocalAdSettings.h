// How the local stand-in's rewarded advertisement behaves; tests script it through these.
#pragma once

struct LocalAdSettings {
  bool ready = true;        // a rewarded advertisement is loaded
  bool failToShow = false;  // a request fails instead of showing
  float seconds = 5.0f;     // length of the countdown, in real (unscaled) seconds
};
