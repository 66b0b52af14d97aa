// Base of every reference-table record: the row being loaded and typed column readers.
// A reader gives the type's default for an empty cell, and for a cell that does not parse
// it logs 表"<table>"：第<line>行第<column>列数据填写错误: <reason> and gives the default.
#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/FloatText.h"

// Thrown while a row is turned into a record; ends the loading of that table.
class TableRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RefBase {
 public:
  virtual ~RefBase() = default;

  // The row being loaded (column name to cell) and the table it belongs to.
  static inline std::map<std::string, std::string> lineValue;
  static inline std::string tableName;
  int line = 0;

  // The name of the key column.
  virtual std::string GetFirstKeyName() const { return "refbase"; }
  // Keeps the row and its line; records override it to read their columns, calling this first.
  virtual void LoadByLine(const std::map<std::string, std::string>& _value, int _line);
  // Forgets the row once the record is loaded.
  void ClearData() { lineValue.clear(); }

  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  // An enumeration read by `parse` (null when the text names no value).
  template <class E>
  E GetEnum(std::string_view key, std::optional<E> (*parse)(std::string_view)) const {
    std::string text = GetString(key);
    if (text.empty()) return E{};
    if (auto v = parse(text)) return *v;
    ReportBadCell(key, "\"" + text + "\" is not a known value");
    return E{};
  }
  // The comma-separated numbers of one cell (T is an integer or floating-point type); an
  // element that does not parse is reported and left out.
  template <class T>
  std::vector<T> GetList(std::string_view key) const {
    std::vector<T> out;
    for (const auto& part : SplitList(GetString(key))) {
      std::optional<T> v;
      if constexpr (std::is_same_v<T, float>) {
        v = dg::FloatText::Parse(part);
      } else {
        static_assert(std::is_integral_v<T>, "list cells hold integers or floats");
        T parsed{};
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), parsed);
        if (ec == std::errc() && end == part.data() + part.size()) v = parsed;
      }
      if (!v) {
        ReportBadCell(key, "\"" + part + "\" is not a number");
        continue;
      }
      out.push_back(*v);
    }
    return out;
  }

  // Splits at commas, trimming each part; an empty text gives an empty list.
  static std::vector<std::string> SplitList(std::string_view text);

 protected:
  void ReportBadCell(std::string_view key, const std::string& why) const;
};
