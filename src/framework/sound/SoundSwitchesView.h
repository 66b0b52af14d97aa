// The sound switches of a window (the pause window, the main screen): a music toggle, a sound
// toggle and a volume button below one panel. A toggle shows its "off" child (a slash) and a
// grey face while switched off; the volume button steps down through kVolumeSteps (then back to
// full) and shows the percentage in its "percent" text. Every change is saved at once through
// SettingsMgr.
#pragma once

#include <array>
#include <optional>

#include "engine/assets/Sprite.h"

namespace dg {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace dg

class SoundSwitchesView {
 public:
  static constexpr std::array<float, 5> kVolumeSteps = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
  static constexpr const char* kMusicPath = "btn_music";
  static constexpr const char* kSoundPath = "btn_sound";
  static constexpr const char* kVolumePath = "btn_volume";
  // The face of a switched-off toggle, from the sprite set UI.
  static constexpr const char* kOffFace = "btn_round_grey";

  // Finds the three buttons below `panel` (a missing one is logged and left out).
  void Bind(dg::Transform* panel);
  // The window's button handlers: added when it opens, removed when it closes.
  void InitBtn();
  void ClearBtn();
  // Shows the switches as they are saved.
  void Refresh();

  // The volume step after `volume`: the next lower step, from the lowest back to full.
  static float NextVolume(float volume);

  dg::Button* btnMusic = nullptr;
  dg::Button* btnSound = nullptr;
  dg::Button* btnVolume = nullptr;

 private:
  std::optional<dg::Sprite> musicFace_, soundFace_;  // the faces of the switches when on
  dg::GameObject* musicOff_ = nullptr;
  dg::GameObject* soundOff_ = nullptr;
  dg::Text* volumeLabel_ = nullptr;
};
