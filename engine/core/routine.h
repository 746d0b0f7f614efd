// Stepped routines as C++20 coroutines. A script starts one with
// start_routine(Zatuhanie(60)); inside it, `co_await wait_seconds(0.05f)` and
// `co_await next_frame()` pause it. The first step runs at once, when it is started;
// a wait resumes on the first frame at or after its time, so at most one step a frame.
// Routines stop when their object is destroyed or deactivated.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace hw {

class Routine {
 public:
  struct promise_type {
    double wait_seconds = 0.0;  // the pending wait, in game time
    bool wait_frame = false;    // waiting for the next frame only
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait_seconds = seconds;
    h.promise().wait_frame = false;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait_seconds = 0.0;
    h.promise().wait_frame = true;
  }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait_seconds(double s) { return WaitSeconds{s}; }
inline NextFrame next_frame() { return NextFrame{}; }

}  // namespace hw
