// A text label: string, font size, colour, alignment and overflow, and the localisation key
// it was set from (so a language change can refresh it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace dg {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
  DG_COMPONENT(Text)
 public:
  Text() { raycastTarget_ = false; }

  const std::string& text() const { return text_; }
  // Raw text; forgets any localisation key.
  void SetText(std::string t);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  // Titles and buttons use the bold face ("fontStyle": "Bold").
  bool bold() const { return bold_; }
  void SetBold(bool b);

  // The localisation key and format arguments the text was last set from; empty key when
  // the text was set raw.
  const std::string& key() const { return key_; }
  const std::vector<std::string>& formatArgs() const { return formatArgs_; }
  // Sets the shown text and remembers where it came from and for which locale epoch.
  void SetLocalized(std::string shown, std::string key, std::vector<std::string> args);
  uint32_t localeEpoch() const { return localeEpoch_; }

  // Changes whenever the glyphs to draw change (not for colour), so the backend re-renders
  // the label only then.
  uint32_t version() const { return version_; }

  void ReadProperties(const nlohmann::json& j) override;
  void AppendRecords(const UiDrawItem& item, UiRenderList& list) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  int fontSize_ = 36;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Overflow;
  bool bold_ = false;
  std::string key_;
  std::vector<std::string> formatArgs_;
  uint32_t version_ = 1;
  uint32_t localeEpoch_ = 0;
};

}  // namespace dg
