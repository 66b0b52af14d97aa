// The typed cell readers (a bad cell is logged and read as the default) and the list splitter.
#include "framework/tables/RefBase.h"

#include <cctype>
#include <charconv>

#include "engine/io/FloatText.h"
#include "engine/log/Log.h"

namespace {
std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n\v\f";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
}  // namespace

// lineValue is static and shared by all records, so only one row can be loaded at a time. Columns
// must be read between this call and ClearData; after that, the readers find nothing and give
// defaults.
void RefBase::LoadByLine(const std::map<std::string, std::string>& _value, int _line) {
  lineValue = _value;
  line = _line;
}

// An absent column and an empty cell both come back as empty text, so a misspelt column name
// yields defaults without a log entry.
std::string RefBase::GetString(std::string_view key) const {
  auto it = lineValue.find(std::string(key));
  return it == lineValue.end() ? std::string() : it->second;
}

void RefBase::ReportBadCell(std::string_view key, const std::string& why) const {
  dg::Log::Error("表\"" + tableName + "\"：第" + std::to_string(line) + "行第" + std::string(key) +
                 "列数据填写错误: " + why);
}

int RefBase::GetInt(std::string_view key) const {
  const std::string text = GetString(key);
  if (text.empty()) return 0;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Both tests are needed: from_chars accepts "12a" as 12 and merely stops at the letter, while a
  // number too large for int is reported through ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    ReportBadCell(key, "\"" + text + "\" is not an integer");
    return 0;
  }
  return v;
}

float RefBase::GetFloat(std::string_view key) const {
  const std::string text = GetString(key);
  if (text.empty()) return 0;
  auto v = dg::FloatText::Parse(text);
  if (!v) {
    ReportBadCell(key, "\"" + text + "\" is not a number");
    return 0;
  }
  return *v;
}

bool RefBase::GetBool(std::string_view key) const {
  std::string text = GetString(key);
  if (text.empty()) return false;
  // The cast to unsigned char matters because tolower is undefined for negative char values, which
  // non-ASCII bytes can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  // Reads the cell again because text is already in lower case, and the message should quote what
  // the table holds.
  if (text != "false") ReportBadCell(key, "\"" + GetString(key) + "\" is not true or false");
  return false;
}

std::vector<std::string> RefBase::SplitList(std::string_view text) {
  std::vector<std::string> out;
  // Without this return, blank text would give one empty element. Empty parts between commas are
  // kept: "1,,2" gives three, and GetList reports the middle one.
  if (Trim(text).empty()) return out;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    out.emplace_back(
        Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}
