// The store's values in memory and their hand-over to the backend.
#include "engine/store/Store.h"

#include <utility>

#include "engine/log/Log.h"

namespace dg {

// Serves reads from an in-memory map while writes and deletions change that map and also queue in
// changed_, deleted_ and deleteAll_. Flush passes the queue to the backend in a single Write and
// keeps it if that fails, so memory can be ahead of what is stored. TakeUnwritten and Apply carry
// the queue from one run to the next. A key is never queued as both changed and deleted.
Store::~Store() { Flush(); }

void Store::Open(std::unique_ptr<StoreBackend> backend) {
  // The old backend writes what it still owes and goes first: it may hold the data folder
  // the new one needs.
  Flush();
  backend_.reset();
  // Cleared so that the first failure of the new backend is logged even if the old one was already
  // failing.
  writeFailing_ = false;
  backend_ = std::move(backend);
  values_.clear();
  changed_.clear();
  deleted_.clear();
  misread_.clear();
  deleteAll_ = false;
  if (backend_) values_ = backend_->LoadAll();
}

namespace {
const char* KindName(const StoreValue& v) {
  // The cases follow the order of the types in StoreValue: int32_t is 0, float 1, string 2.
  // Reordering the variant would make the log name the wrong kind.
  switch (v.index()) {
    case 0: return "an int";
    case 1: return "a float";
    default: return "a string";
  }
}
}  // namespace

template <class T>
const T* Store::Find(std::string_view key, const char* wanted) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  // Kinds are not converted: a key set to the int 3 and read with GetFloat gives the caller's
  // default, not 3.0.
  if (auto* v = std::get_if<T>(&it->second)) return v;
  // Said once per key: a frame that reads it every time must not fill the log.
  if (misread_.emplace(key).second)
    Log::Error("Stored value of \"" + std::string(key) + "\" is " + KindName(it->second) + ", not " + wanted +
               "; the default is used (the stored value is kept)");
  return nullptr;
}

int32_t Store::GetInt(std::string_view key, int32_t defaultValue) const {
  auto* v = Find<int32_t>(key, "an int");
  return v ? *v : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  auto* v = Find<float>(key, "a float");
  return v ? *v : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
  auto* v = Find<std::string>(key, "a string");
  return v ? *v : std::string(defaultValue);
}

void Store::Set(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  // An equal value queues nothing, so setting it every frame causes no writes. Variants of
  // different kinds are never equal, so replacing the int 1 with the float 1.0 does count as a
  // change.
  if (it != values_.end() && it->second == value) return;
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  // A key set again after DeleteKey must leave deleted_, or one Write would be told both to store
  // and to remove it.
  if (auto d = deleted_.find(key); d != deleted_.end()) deleted_.erase(d);
  auto c = changed_.find(key);
  if (c == changed_.end()) {
    changed_.emplace(std::string(key), std::move(value));
  } else {
    c->second = std::move(value);
  }
}

void Store::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (auto c = changed_.find(key); c != changed_.end()) changed_.erase(c);
  deleted_.emplace(key);
}

void Store::DeleteAll() {
  values_.clear();
  changed_.clear();
  // deleteAll_ already covers the single deletions. Keys set later go into changed_ while the flag
  // stays on, so the backend receives both.
  deleted_.clear();
  deleteAll_ = true;
}

bool Store::Flush(bool waitForLocks) {
  if (!dirty()) return true;
  if (held()) return false;
  if (!backend_) {
    // Memory only: nothing to write to.
    changed_.clear();
    deleted_.clear();
    deleteAll_ = false;
    return true;
  }
  if (!backend_->writable()) return false;
  backend_->SetWaitForLocks(waitForLocks);
  waitedInVain_ = false;
  if (!backend_->Write(changed_, deleted_, deleteAll_)) {
    waitedInVain_ = waitForLocks;
    if (!writeFailing_) {
      writeFailing_ = true;
      if (backend_->lastWriteBusy())
        Log::Warning("The store is busy: another program holds it (" + backend_->lastError() +
                     "); the values are kept in memory and written when it is free");
      else
        Log::Error("Saving failed (" + backend_->lastError() +
                   "); the values are kept in memory and written at the next flush");
    }
    return false;
  }
  if (writeFailing_) {
    writeFailing_ = false;
    Log::Message("Saving works again; the values kept in memory are written");
  }
  changed_.clear();
  deleted_.clear();
  deleteAll_ = false;
  // The callback is taken out of the member before it runs, so it can register a new one through
  // OnceWritten without that being wiped afterwards.
  if (onceWritten_) std::exchange(onceWritten_, nullptr)();
  return true;
}

StoreChanges Store::TakeUnwritten() {
  StoreChanges out{std::move(changed_), std::move(deleted_), deleteAll_};
  // A moved-from container has no guaranteed contents, so both are emptied explicitly. values_ is
  // untouched and reads go on as before.
  changed_.clear();
  deleted_.clear();
  deleteAll_ = false;
  return out;
}

void Store::Apply(const StoreChanges& changes) {
  // The order matters: wiping or deleting after the sets would remove the values just applied.
  if (changes.deleteAll) DeleteAll();
  for (const auto& key : changes.deleted) DeleteKey(key);
  for (const auto& [key, value] : changes.changed) Set(key, value);
}

}  // namespace dg
