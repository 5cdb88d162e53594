#pragma once
// A control made at its first use. Text controls load the font database when they are made, which
// costs more than anything else the desktop's first frame needs; the panels' text controls are
// therefore made when a panel first uses them, not when the shell starts.

#include <functional>
#include <utility>

namespace orvax {

template <typename T>
class Deferred {
 public:
  // `make` returns the new control, owned by its parent widget.
  explicit Deferred(std::function<T*()> make) : make_(std::move(make)) {}

  T* get() const {
    if (made_ == nullptr) made_ = make_();
    return made_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // The control when it has been made; null before, without making it.
  T* IfMade() const { return made_; }

 private:
  std::function<T*()> make_;
  mutable T* made_ = nullptr;
};

}  // namespace orvax
