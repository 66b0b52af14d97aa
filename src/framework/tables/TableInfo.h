// A parsed reference table: its column names and its rows in file order.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TableRow {
  std::string key;                           // the first cell, as written
  int line = 0;                              // line number in the text, the first line being 1
  std::map<std::string, std::string> cells;  // column name to trimmed cell text
};

struct TableInfo {
  std::string name;
  std::vector<std::string> fields;
  std::vector<TableRow> rows;
};
