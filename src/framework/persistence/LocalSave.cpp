#include "framework/persistence/LocalSave.h"

#include "engine/core/Engine.h"

namespace {
dg::Store& S() { return dg::Engine::Current().store(); }
}  // namespace

int32_t LocalSave::GetInt(std::string_view key, int32_t defaultValue) { return S().GetInt(key, defaultValue); }
void LocalSave::SetInt(std::string_view key, int32_t value) { S().SetInt(key, value); }
float LocalSave::GetFloat(std::string_view key, float defaultValue) { return S().GetFloat(key, defaultValue); }
void LocalSave::SetFloat(std::string_view key, float value) { S().SetFloat(key, value); }
std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
  return S().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) { S().SetString(key, value); }
bool LocalSave::GetBool(std::string_view key, bool defaultValue) { return S().GetInt(key, defaultValue ? 1 : 0) == 1; }
void LocalSave::SetBool(std::string_view key, bool value) { S().SetInt(key, value ? 1 : 0); }
bool LocalSave::HasKey(std::string_view key) { return S().HasKey(key); }
void LocalSave::SaveAll() { S().Flush(); }
void LocalSave::DeleteAll() { S().DeleteAll(); }
