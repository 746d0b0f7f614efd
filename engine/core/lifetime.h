// Liveness tracking for objects that scripts hold references to. A destroyed object or
// component tests as missing from the moment of the destroy call, long before its memory
// is freed, so no dangling pointer ever reaches a script.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace hw {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;

  bool alive() const { return alive_ != nullptr; }
  std::weak_ptr<const char> watch() const { return alive_; }

 protected:
  void end_life() { alive_.reset(); }

 private:
  std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

// Thrown when a script dereferences a reference to something missing or destroyed.
// Like any failure inside a handler, it ends that handler only.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reference that a script field holds: tests false once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) watch_ = p->watch();
  }
  Ref(T& p) : Ref(&p) {}

  T* get() const { return (ptr_ && !watch_.expired()) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }
  operator T*() const { return get(); }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T& deref() const {
    T* p = get();
    if (!p) throw MissingReferenceError("reference to a missing or destroyed object");
    return *p;
  }

  T* ptr_ = nullptr;
  std::weak_ptr<const char> watch_;
};

}  // namespace hw
