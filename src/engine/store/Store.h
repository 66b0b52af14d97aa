// The device's key-value store: string keys to a 32-bit int, a 32-bit float or a string.
// Reads come from memory; changed keys are handed to the persistence backend on Flush.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace dg {

using StoreValue = std::variant<int32_t, float, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

// What a store has not yet written: keys set, keys deleted, and whether everything went
// before them.
struct StoreChanges {
  StoreValues changed;
  std::set<std::string, std::less<>> deleted;
  bool deleteAll = false;

  bool empty() const { return changed.empty() && deleted.empty() && !deleteAll; }
  bool operator==(const StoreChanges&) const = default;
};

// Where the store's values live between runs. The default keeps them in memory only.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // Reads every stored key.
  virtual std::map<std::string, StoreValue, std::less<>> LoadAll() = 0;
  // Writes the changed keys and removes the deleted ones, all or nothing. False on failure;
  // the store keeps the changes and offers them again at the next flush.
  virtual bool Write(const std::map<std::string, StoreValue, std::less<>>& changed,
                     const std::set<std::string, std::less<>>& deleted, bool deleteAll) = 0;
  // Why the last Write failed, for the log.
  virtual std::string lastError() const { return {}; }
  // False for a store opened read-only: its changes stay in memory, and that was said when
  // it was opened.
  virtual bool writable() const { return true; }
  // Whether a write may wait for another program that holds the store (up to a limit), or
  // must give up at once; the end-of-frame flush must not stall the frame.
  virtual void SetWaitForLocks(bool /*wait*/) {}
  // Whether the last Write failed because another program held the store.
  virtual bool lastWriteBusy() const { return false; }
};

class Store {
 public:
  Store() = default;
  // Writes what is still unwritten, so that nothing set before teardown is lost.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Replaces the backend and loads its values, dropping what was in memory.
  void Open(std::unique_ptr<StoreBackend> backend);
  StoreBackend* backend() const { return backend_.get(); }

  // A key of another kind reads as the default, like a missing key, and is logged the first
  // time.
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool dirty() const { return deleteAll_ || !changed_.empty() || !deleted_.empty(); }
  // Hands the changes to the backend; true when nothing is left unwritten. A failed write
  // keeps every change in memory for the next flush and is logged once until a write
  // succeeds again. Without `waitForLocks` a store held by another program fails at once.
  bool Flush(bool waitForLocks = true);
  size_t size() const { return values_.size(); }
  // Whether the last flush waited for the store and still failed.
  bool waitedInVain() const { return waitedInVain_; }

  // Hands over what is unwritten and forgets it, so that nothing tries to write it again
  // (it was kept elsewhere).
  StoreChanges TakeUnwritten();
  // Applies changes kept from an earlier run as if they were set now: they are read at once
  // and written at the next flush.
  void Apply(const StoreChanges& changes);
  // While held (calls nest), Flush writes nothing and keeps every change, so that changes
  // belonging together reach the backend in one write once the last hold is released.
  void Hold() { ++holds_; }
  void Release() {
    if (holds_ > 0) --holds_;
  }
  bool held() const { return holds_ > 0; }
  // Called once after the next flush that wrote something (and then forgotten).
  void OnceWritten(std::function<void()> done) { onceWritten_ = std::move(done); }

 private:
  void Set(std::string_view key, StoreValue value);
  // The value of `key` if it holds a T; logs a key of another kind once.
  template <class T>
  const T* Find(std::string_view key, const char* wanted) const;

  std::map<std::string, StoreValue, std::less<>> values_;
  std::map<std::string, StoreValue, std::less<>> changed_;
  std::set<std::string, std::less<>> deleted_;
  mutable std::set<std::string, std::less<>> misread_;
  bool deleteAll_ = false;
  int holds_ = 0;
  bool writeFailing_ = false;
  bool waitedInVain_ = false;
  std::unique_ptr<StoreBackend> backend_;
  std::function<void()> onceWritten_;
};

}  // namespace dg
