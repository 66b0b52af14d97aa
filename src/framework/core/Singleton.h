// Process-wide managers: created on first use and kept for the life of the process.
// Tests start from a fresh set with SingletonRegistry::ResetAll().
#pragma once

namespace SingletonRegistry {
// Remembers how to destroy one singleton; called on its creation.
void Track(void (*destroy)());
// Destroys every singleton, newest first. Only tests do this.
void ResetAll();
}  // namespace SingletonRegistry

class ISingleton {
 public:
  virtual ~ISingleton() = default;
};

template <class T>
class Singleton : public ISingleton {
 public:
  // Creates T with its parameterless constructor on first use; never replaced afterwards.
  static T& Instance() {
    if (!_instance) {
      _instance = new T();
      SingletonRegistry::Track(&Destroy);
    }
    return *_instance;
  }
  static bool HasInstance() { return _instance != nullptr; }

 protected:
  Singleton() = default;

 private:
  static void Destroy() {
    delete _instance;
    _instance = nullptr;
  }
  static inline T* _instance = nullptr;
};
