// Text settings that bump its version when changed, relocalising on enable, and its draw record.
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderList.h"
#include "engine/ui/UiSystem.h"

namespace dg {

namespace {
// The order must match TextAnchor, because ReadProperties casts the index found here straight to
// the enum.
constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};
}

void Text::SetText(std::string t) {
  // The key goes before the equality test, so setting raw text equal to the localised text still
  // detaches the label from its key.
  key_.clear();
  formatArgs_.clear();
  if (t == text_) return;
  text_ = std::move(t);
  ++version_;
}

void Text::SetLocalized(std::string shown, std::string key, std::vector<std::string> args) {
  key_ = std::move(key);
  formatArgs_ = std::move(args);
  // Key, arguments and epoch are stored even when the shown text stays the same; otherwise
  // OnEnable would keep finding an old epoch and relocalise again.
  localeEpoch_ = Engine::Current().Service<UiSystem>().localeEpoch();
  if (shown == text_) return;
  text_ = std::move(shown);
  ++version_;
}

void Text::SetFontSize(int s) {
  // Clamped before the comparison, so asking for 0 on a label of size 1 counts as no change and
  // leaves the version alone.
  if (s < 1) s = 1;
  if (s == fontSize_) return;
  fontSize_ = s;
  ++version_;
}

void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  ++version_;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (m == horizontalOverflow_) return;
  horizontalOverflow_ = m;
  ++version_;
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
  if (m == verticalOverflow_) return;
  verticalOverflow_ = m;
  ++version_;
}

void Text::SetBold(bool b) {
  if (b == bold_) return;
  bold_ = b;
  ++version_;
}

void Text::OnEnable() {
  auto& ui = Engine::Current().Service<UiSystem>();
  ui.AddText(this);
  // A disabled label is not in the UI system's text list, so it compares epochs here to catch up
  // with a language change made meanwhile. Raw text has no key and is left alone.
  if (!key_.empty() && localeEpoch_ != ui.localeEpoch() && ui.relocalize) ui.relocalize(*this);
}
void Text::OnDisable() { Engine::Current().Service<UiSystem>().RemoveText(this); }

// Values go through the setters, so the size limit and version counting apply, and a "text" entry
// also clears any localisation key.
void Text::ReadProperties(const nlohmann::json& j) {
  Graphic::ReadProperties(j);
  if (j.contains("text")) SetText(j["text"].get<std::string>());
  if (j.contains("fontSize")) SetFontSize(j["fontSize"].get<int>());
  if (auto it = j.find("alignment"); it != j.end()) {
    auto name = it->get<std::string>();
    bool found = false;
    for (size_t i = 0; i < kAnchorNames.size(); ++i)
      if (name == kAnchorNames[i]) {
        SetAlignment(static_cast<TextAnchor>(i));
        found = true;
      }
    // An unknown name is logged and the current alignment stays.
    if (!found) Log::Error("Text: unknown alignment \"" + name + "\"");
  }
  if (auto it = j.find("fontStyle"); it != j.end()) {
    auto style = it->get<std::string>();
    if (style != "Bold" && style != "Normal") Log::Error("Text: unknown font style \"" + style + "\"");
    // An unknown style is logged above and then treated as normal, which also switches bold off.
    SetBold(style == "Bold");
  }
  // Any value other than "Overflow" means wrapping here, while below any value other than
  // "Truncate" means overflowing; neither case is logged.
  if (auto it = j.find("horizontalOverflow"); it != j.end())
    SetHorizontalOverflow(it->get<std::string>() == "Overflow" ? HorizontalWrapMode::Overflow
                                                               : HorizontalWrapMode::Wrap);
  if (auto it = j.find("verticalOverflow"); it != j.end())
    SetVerticalOverflow(it->get<std::string>() == "Truncate" ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow);
}

void Text::AppendRecords(const UiDrawItem& item, UiRenderList& list) const {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  UiRecord r;
  r.kind = UiRecordKind::Text;
  r.color = color();
  r.color.a *= item.alpha;
  // A fully transparent label adds no record, whether from its own colour or the alpha collected
  // from its parents.
  if (r.color.a <= 0) return;
  r.clipped = item.clipped;
  r.clip = item.clip;
  r.greyscale = item.greyed;
  Rect local = rt->rect();
  r.box = rt->worldRect();
  // Screen pixels per layout unit, taken from the heights: a rectangle 100 units high that covers
  // 150 pixels gives 1.5, so font size 36 is drawn at 54. A rectangle without height uses 1.
  float pxPerUnit = local.height > 0 ? r.box.height / local.height : 1;
  int anchor = static_cast<int>(alignment_);
  // TextAnchor lists three columns per row, so LowerCenter, value 7, gives column 1 and row 2.
  r.column = anchor % 3;
  r.row = anchor / 3;
  r.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * pxPerUnit)));
  // A width of 0 means no wrapping, so a wrapped label in a very narrow box is held to at least 1.
  r.wrapWidth = horizontalOverflow_ == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(r.box.width)) : 0;
  r.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  r.bold = bold_;
  r.sourceId = instanceId();
  r.version = version_;
  // The record only views this label's string, so it must be used before the text changes or the
  // label is destroyed.
  r.text = text_;
  list.mutableRecords().push_back(r);
}

}  // namespace dg
