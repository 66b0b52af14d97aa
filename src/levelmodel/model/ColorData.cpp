// The two colour tables and colour names.
#include "levelmodel/model/ColorData.h"

namespace Varnel {

const std::vector<ColorType> ColorData::SortColor = {
    ColorType::Red,   ColorType::Yellow, ColorType::LightBlue, ColorType::Blue,
    ColorType::Green, ColorType::Purple, ColorType::Pink,      ColorType::Brown,
};

const std::map<ColorType, std::string> ColorData::ColorDic = {
    {ColorType::Red, "#E64446"},  {ColorType::Yellow, "#E7C145"}, {ColorType::LightBlue, "#49D2E2"},
    {ColorType::Blue, "#377FF4"}, {ColorType::Green, "#81DD4C"},  {ColorType::Purple, "#A03BED"},
    {ColorType::Pink, "#EA3FCD"}, {ColorType::Brown, "#9E4F29"},
};

std::string_view ColorTypeName(ColorType color) {
  switch (color) {
    case ColorType::Red: return "Red";
    case ColorType::Yellow: return "Yellow";
    case ColorType::LightBlue: return "LightBlue";
    case ColorType::Blue: return "Blue";
    case ColorType::Green: return "Green";
    case ColorType::Purple: return "Purple";
    case ColorType::Pink: return "Pink";
    case ColorType::Brown: return "Brown";
    case ColorType::None: return "None";
  }
  // Out-of-range numbers (from a stored list) have no name; keep the text stable for logs.
  static thread_local std::string number;
  number = std::to_string(static_cast<int32_t>(color));
  return number;
}

}  // namespace Varnel
