// The boxed arguments of one message, read by position and exact type. A wrong position or
// type throws MsgArgError naming both, which ends the dispatch like any failing listener.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

// Boxes the values of one message for listeners to read back. A sender packs them with Of, which
// stores each as its decayed type in a fixed array. Get checks the position first and then the
// type; Is asks the same without throwing.
class MsgArgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string DemangledTypeName(const std::type_info& type);

class MsgArgs {
 public:
  static constexpr size_t kMax = 4;

  MsgArgs() = default;
  template <class... A>
  static MsgArgs Of(A&&... values) {
    // Push writes without a bounds check, so this limit keeps it inside values_.
    static_assert(sizeof...(A) <= kMax, "a message carries at most four arguments");
    MsgArgs args;
    (args.Push(std::forward<A>(values)), ...);
    return args;
  }

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::any& at(size_t index) const {
    if (index >= count_)
      throw MsgArgError("message argument " + std::to_string(index) + " is missing (the message has " +
                        std::to_string(count_) + ")");
    return values_[index];
  }
  // Nothing is converted: a boxed 5 is an int, so Get<double> throws, and a string literal is
  // boxed as const char*. The reference lasts only as long as this object.
  template <class T>
  const T& Get(size_t index) const {
    const std::any& v = at(index);
    if (const T* p = std::any_cast<T>(&v)) return *p;
    throw MsgArgError("message argument " + std::to_string(index) + " is " + DemangledTypeName(v.type()) + ", not " +
                      DemangledTypeName(typeid(T)));
  }
  template <class T>
  bool Is(size_t index) const {
    return index < count_ && values_[index].type() == typeid(T);
  }

 private:
  template <class V>
  void Push(V&& v) {
    values_[count_++] = std::any(std::forward<V>(v));
  }
  std::array<std::any, kMax> values_{};
  size_t count_ = 0;
};
