// The persisted level index.
#include "progression/level/BaseInfo.h"

#include "framework/persistence/LocalSave.h"

void BaseInfo::Init(int defaultLv) { m_curLevel = LocalSave::GetInt(CUR_LEVEL_KEY, defaultLv); }

void BaseInfo::SetCurLevel(int value) {
  m_curLevel = value;
  LocalSave::SetInt(CUR_LEVEL_KEY, value);
}
