// Loads reference tables from their text assets "refdata/<name>", where the name is the
// record class name without its "Ref" prefix, in lower case (RefSign reads "sign").
#pragma once

#include <cctype>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/core/Singleton.h"
#include "framework/tables/D2TableMgr.h"

template <class T>
class BaseRefDataMgr : public Singleton<T> {
 public:
  static constexpr int kFieldLine = 2;
  static constexpr int kContentLine = 3;

  // The table name of a record class name.
  static std::string TableNameOf(std::string_view className) {
    std::string name(className.size() > 3 ? className.substr(3) : std::string_view{});
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

  // Loads one table into `_table`, logging its start and its end with the record count.
  // A missing asset logs its path and leaves the table empty.
  template <class TKey, class TValue>
  void LoadGeneric(std::map<TKey, TValue>& _table) {
    const std::string name = TableNameOf(TValue::ClassName);
    dg::Log::Message("LoadTable:<" + name + "> start ...");
    LocalAssetMgr::Instance().Load_RefData(name, [&](const std::string& text) {
      TableInfo info = D2TableMgr::LoadTableByText(name, text, kFieldLine, kContentLine);
      D2TableMgr::LoadByTable(_table, info);
    });
    dg::Log::Message("LoadTable:<" + name + "> end !!! cnt:" + std::to_string(_table.size()));
  }
};
