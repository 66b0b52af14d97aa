// The settings window: music, sound, volume, colour symbols, pausing and muting when the window
// loses focus, and full screen; each switch is applied and saved the moment it is tapped.
#pragma once

#include <array>
#include <optional>

#include "engine/assets/Sprite.h"

#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace dg

class SettingsWindow : public BaseWindowWrapper<SettingsWindow> {
  DG_COMPONENT(SettingsWindow)
 public:
  SettingsWindow() = default;
  SettingsWindow(const SettingsWindow& o) : BaseWindowWrapper<SettingsWindow>(o) {}

  enum class Setting { Music, Sound, Symbols, FocusPause, FocusMute, Fullscreen };
  static constexpr int kSettingCount = 6;
  static constexpr float kVolumeStep = 0.1f;

  // A switch: its button, the face that greys while off, and the slash shown while off.
  struct Switch {
    dg::Button* button = nullptr;
    dg::Image* face = nullptr;
    dg::GameObject* off = nullptr;
    std::optional<dg::Sprite> onFace;  // the template's colour
  };

  // The saved value of a switch, and setting it (applied at once).
  static bool IsOn(Setting s);
  static void Set(Setting s, bool on);
  // The volume one step up (+1) or down (-1), on the 10 % grid, within 0..1.
  static float SteppedVolume(float volume, int direction);

  std::array<Switch, kSettingCount> switches{};  // "Root/bg/btn_music" ... "Root/bg/btn_fullscreen"
  dg::Button* btnClose = nullptr;                // "Root/bg/btn_close"
  dg::Button* btnVolumeDown = nullptr;           // "Root/bg/volume/btn_down"
  dg::Button* btnVolumeUp = nullptr;             // "Root/bg/volume/btn_up"
  dg::Image* imgVolume = nullptr;                // "Root/bg/volume/bar/fill"
  dg::Text* txtVolume = nullptr;                 // "Root/bg/volume/bar/txt"

  dg::Button* SwitchButton(Setting s) const { return switches[static_cast<size_t>(s)].button; }

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void Toggle(Setting s);
  void StepVolume(int direction);
  // Shows every switch and the volume as saved.
  void Refresh();
};
