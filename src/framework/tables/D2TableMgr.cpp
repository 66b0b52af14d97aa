// Splits a table's text into fields and rows, logging empty lines and duplicate keys.
#include "framework/tables/D2TableMgr.h"

#include <vector>

namespace {

// Returns a view into the caller's text, so it lives only as long as that text. The set includes
// \r, which removes the end of a Windows line. For "  ab " b is 2 and the last kept index 3,
// giving length 2.
std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n\v\f";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Keeps empty cells so that positions still match the columns: "a\t\tb" gives three parts. Even an
// empty line gives one part, so the result always has a first element.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return out;
}

}  // namespace

TableInfo D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                      int contentLine) {
  TableInfo info;
  info.name = std::string(tableName);
  bool haveFields = false;
  std::map<std::string, int, std::less<>> seen;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= tableText.size()) {
    size_t nl = tableText.find('\n', pos);
    std::string_view line = tableText.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Moving past the size ends the loop after a last line that has no newline; nl + 1 alone would
    // wrap npos round to 0 and start over.
    pos = nl == std::string_view::npos ? tableText.size() + 1 : nl + 1;
    ++lineNo;
    if (Trim(line).empty()) continue;

    if (lineNo == fieldLine) {
      // Empty names at the end, left by trailing tabs, are dropped below; an empty name between
      // two others stays, so later columns keep their index.
      for (auto f : SplitTabs(line)) info.fields.emplace_back(Trim(f));
      while (!info.fields.empty() && info.fields.back().empty()) info.fields.pop_back();
      haveFields = !info.fields.empty();
      continue;
    }
    if (lineNo < contentLine) continue;
    // Also reached when the field line was blank, because the blank check skips it before its
    // number is compared.
    if (!haveFields) {
      dg::Log::Error("ParseTable fieldCnt null(fieldLine: " + std::to_string(fieldLine) + "), name: " + info.name);
      continue;
    }
    auto cells = SplitTabs(line);
    // A line without a tab is refused only if the table has two or more columns; a one-column
    // table accepts it. With three columns, two cells pass and the third reads as empty.
    if (cells.size() < 2 && cells.size() < info.fields.size()) {
      dg::Log::Error("这是一个空行,表:" + info.name + " , 行:" + std::to_string(lineNo));
      continue;
    }
    TableRow row;
    row.key = std::string(cells[0]);
    row.line = lineNo;
    // emplace leaves an existing entry alone, so the first row with a key wins and it->second
    // still names that row's line for the message.
    if (auto [it, fresh] = seen.emplace(row.key, lineNo); !fresh) {
      dg::Log::Error("表\"" + info.name + "\"：第" + std::to_string(lineNo) + "行的键 \"" + row.key + "\" 与第" +
                     std::to_string(it->second) + "行重复, 此行被忽略");
      continue;
    }
    // Runs over the fields, not the cells, so each named column gets an entry and surplus cells
    // are dropped.
    for (size_t i = 0; i < info.fields.size(); ++i)
      row.cells[info.fields[i]] = i < cells.size() ? std::string(Trim(cells[i])) : std::string();
    info.rows.push_back(std::move(row));
  }
  if (info.fields.empty()) dg::Log::Error("ParseTable fieldCnt <= 0, name:" + info.name);
  return info;
}
