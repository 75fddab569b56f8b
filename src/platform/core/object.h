#pragma once
// Base of everything that lives in a scene, and the handle that refers to it.
//
// A Ref reads as none as soon as its target is destroyed (from the destroy call on),
// and never dangles: memory is only freed at the end of the frame, and the weak
// pointer notices once it is.
#include <cstdint>
#include <memory>

namespace eng {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t instanceId() const { return instanceId_; }
  // True from the destroy call on.
  bool isDestroyed() const { return destroyed_; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroyed_ = false;

 private:
  std::uint64_t instanceId_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  template <class U>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }

  void reset(T* target = nullptr) {
    raw_ = target;
    if (target)
      weak_ = static_cast<const Object*>(target)->weak_from_this();
    else
      weak_.reset();
  }
  T* get() const {
    if (!raw_ || weak_.expired()) return nullptr;
    return static_cast<const Object*>(raw_)->isDestroyed() ? nullptr : raw_;
  }
  // The target even while it is being destroyed (for engine bookkeeping).
  T* getEvenIfDestroyed() const { return weak_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::weak_ptr<const Object> weak_;
  T* raw_ = nullptr;
};

}  // namespace eng
