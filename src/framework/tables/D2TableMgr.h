// The tab-separated table parser and the step that turns rows into records.
//
// Format: line 1 is free text; the field line (2) names the columns, separated by tabs; every
// line from the content line (3) on is one row, cells in column order. Cells are trimmed;
// missing trailing cells read as empty; blank lines are skipped but count for line numbers.
#pragma once

#include <charconv>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Log.h"
#include "framework/tables/RefBase.h"
#include "framework/tables/TableInfo.h"

class D2TableMgr {
 public:
  // Parses `tableText`; errors (missing columns, short rows, duplicate keys) are logged
  // against `tableName` and the offending rows left out.
  static TableInfo LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                   int contentLine);
  static TableInfo LoadTable(std::string_view tableText, int fieldLine, int contentLine) {
    return LoadTableByText("", tableText, fieldLine, contentLine);
  }

  // Builds one TValue per row, keyed by the cell of the record's key column, replacing an
  // earlier record with the same key. A row that cannot be read ends the table with an error.
  template <class TKey, class TValue>
  static void LoadByTable(std::map<TKey, TValue>& table, const TableInfo& tableInfo) {
    for (const auto& row : tableInfo.rows) {
      try {
        TValue record;
        RefBase::tableName = tableInfo.name;
        auto cell = row.cells.find(record.GetFirstKeyName());
        const std::string keyText = cell == row.cells.end() ? std::string() : cell->second;
        TKey key = ConvertKey<TKey>(keyText);
        record.LoadByLine(row.cells, row.line);
        record.ClearData();
        table.insert_or_assign(std::move(key), std::move(record));
      } catch (const std::exception& e) {
        dg::Log::Error(e.what());
        dg::Log::Error(tableInfo.name + "表第" + std::to_string(row.line) +
                       "行解析错误 字段填写错误或是枚举不存在或是存在空行");
        return;
      }
    }
  }

 private:
  template <class TKey>
  static TKey ConvertKey(const std::string& text) {
    if constexpr (std::is_same_v<TKey, std::string>) {
      return text;
    } else {
      static_assert(std::is_integral_v<TKey>, "table keys are integers or texts");
      TKey v{};
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (ec != std::errc() || end != text.data() + text.size())
        throw TableRowError("key \"" + text + "\" is not an integer");
      return v;
    }
  }
};
