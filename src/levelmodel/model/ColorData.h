// The model's canonical colour order and its display colours.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levelmodel/model/ColorType.h"

namespace Varnel {

class ColorData {
 public:
  // Red, Yellow, LightBlue, Blue, Green, Purple, Pink, Brown: colour ranges are 1-based
  // positions in this list, and per-colour walks follow it.
  static const std::vector<ColorType> SortColor;
  // Display colour of each colour; its size is the number of colours the model works with.
  static const std::map<ColorType, std::string> ColorDic;
};

}  // namespace Varnel
