// Base of everything that lives in the scene; gives weak references that notice destruction.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace dg {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()), id_(NextId()) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : token_(std::make_shared<LifeToken>()), id_(NextId()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { token_->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  // Unique for the process's life, never reused: render lists name their sources by it.
  uint64_t instanceId() const { return id_; }

 private:
  static uint64_t NextId() {
    static std::atomic<uint64_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  std::shared_ptr<LifeToken> token_;
  uint64_t id_;
};

// A non-owning reference that reads as null once its target has been freed.
// Pending destruction (end of frame) still reads as alive, like the engines designers know.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) : ptr_(p) {
    if (p) token_ = p->lifeToken();
  }
  template <class U>
  Weak(const Weak<U>& o) : Weak(static_cast<T*>(o.Get())) {}

  T* Get() const {
    auto t = token_.lock();
    return (t && t->alive) ? ptr_ : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Weak& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

}  // namespace dg
