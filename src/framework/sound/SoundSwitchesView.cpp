// Binds a panel's music, sound and volume buttons and shows the switches' current state.
#include "framework/sound/SoundSwitchesView.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"

namespace {
// Gives null both when the path finds nothing and when the object there carries no Button, so the
// code that uses the result has one case to handle.
dg::Button* ButtonAt(dg::Transform* root, const char* path) {
  dg::Transform* t = CtrlFinder::Tr(root, path);
  return t ? t->gameObject()->GetComponent<dg::Button>() : nullptr;
}
dg::Image* FaceOf(dg::Button* b) { return b ? b->GetComponent<dg::Image>() : nullptr; }
// Off reads without looking for the small cross: the switch's face turns grey, and its icon
// fades, while on it keeps its own colour.
void ShowSwitch(dg::Button* b, const std::optional<dg::Sprite>& onFace, bool on) {
  dg::Image* face = FaceOf(b);
  if (!face) return;
  // The sprite comes from Bind, so switching back on restores the panel's own face instead of a
  // fixed one.
  if (on) face->SetSprite(onFace);
  else Util::SetSprite(face, SoundSwitchesView::kOffFace, "UI");
  if (dg::Transform* icon = b->transform()->Find("icon"))
    if (auto* g = icon->gameObject()->GetComponent<dg::Graphic>()) {
      // Only the alpha changes; the icon's red, green and blue are read back and kept, so repeated
      // calls don't drift.
      dg::Color c = g->color();
      g->SetColor({c.r, c.g, c.b, on ? 1.0f : 0.6f});
    }
}
// A decoration the template may leave out: not logged.
dg::GameObject* Optional(dg::Transform* root, const char* path) {
  dg::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}
}  // namespace

void SoundSwitchesView::Bind(dg::Transform* panel) {
  btnMusic = ButtonAt(panel, kMusicPath);
  btnSound = ButtonAt(panel, kSoundPath);
  btnVolume = ButtonAt(panel, kVolumePath);
  // The on faces are read here, before InitBtn's first Refresh may put the grey face on the same
  // image. Binding while a switch already shows grey would store grey as its on face.
  if (dg::Image* f = FaceOf(btnMusic)) musicFace_ = f->sprite();
  if (dg::Image* f = FaceOf(btnSound)) soundFace_ = f->sprite();
  musicOff_ = Optional(panel, "btn_music/off");
  soundOff_ = Optional(panel, "btn_sound/off");
  dg::GameObject* label = Optional(panel, "btn_volume/percent");
  volumeLabel_ = label ? label->GetComponent<dg::Text>() : nullptr;
}

// Takes the first step clearly below the volume, which relies on kVolumeSteps running from high to
// low: 1.0 gives 0.8, 0.5 gives 0.4, and 0.2 finds none and wraps to 1.0. The 0.01 margin keeps a
// stored value a hair above a step, such as 0.8001, from returning that same step.
float SoundSwitchesView::NextVolume(float volume) {
  for (float step : kVolumeSteps)
    if (step < volume - 0.01f) return step;
  return kVolumeSteps.front();
}

void SoundSwitchesView::InitBtn() {
  auto& settings = SettingsMgr::Instance();
  // The handlers capture this, so ClearBtn has to run before the view is destroyed. Each one
  // writes the setting first and then calls Refresh, which reads it back.
  CtrlFinder::OnClick(btnMusic, [this, &settings] {
    settings.SetOpenMusic(!settings.OpenMusic());
    Refresh();
  });
  CtrlFinder::OnClick(btnSound, [this, &settings] {
    settings.SetOpenSound(!settings.OpenSound());
    Refresh();
  });
  CtrlFinder::OnClick(btnVolume, [this, &settings] {
    settings.SetSoundVolume(NextVolume(settings.SoundVolume()));
    Refresh();
  });
  // The settings may have changed since the panel was last shown, so the first display comes from
  // them and not from the template.
  Refresh();
}

void SoundSwitchesView::ClearBtn() { CtrlFinder::ClearClicks({btnMusic, btnSound, btnVolume}); }

void SoundSwitchesView::Refresh() {
  const auto& settings = SettingsMgr::Instance();
  if (musicOff_) musicOff_->SetActive(!settings.OpenMusic());
  if (soundOff_) soundOff_->SetActive(!settings.OpenSound());
  ShowSwitch(btnMusic, musicFace_, settings.OpenMusic());
  ShowSwitch(btnSound, soundFace_, settings.OpenSound());
  // Rounding before the cast keeps a float product just under a whole number from showing one
  // percent too little.
  if (volumeLabel_)
    volumeLabel_->SetText(std::to_string(static_cast<int>(std::lround(settings.SoundVolume() * 100))) + "%");
}
