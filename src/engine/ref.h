#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace fb {

/// Base of everything that a Ref can point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;

 protected:
  /// From now on every Ref to this reads as none.
  void Expire() { token_.reset(); }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<void> token_ = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as none once its target is destroyed, and following an empty one throws.
/// A plain pointer or reference to an object or component is good until the end of the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) token_ = static_cast<const Trackable*>(target)->token_;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return token_.expired() ? nullptr : target_; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (token_.expired()) ThrowEmptyRef();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

/// A reference that the template must set.
template <class T>
class Required : public Ref<T> {
 public:
  using Ref<T>::Ref;
};

}  // namespace fb

// These let the range algorithms look for a pointer in a list of references.
template <class T>
struct std::common_type<fb::Ref<T>, T*> : std::type_identity<T*> {};
template <class T>
struct std::common_type<T*, fb::Ref<T>> : std::type_identity<T*> {};
