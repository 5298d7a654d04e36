// Brings a picture up to date at most 25 times a second: a search changes
// the result list, the status texts and the progress bar on nearly every
// line, and a repaint costs far more than a line.
#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace tolvane {

class RefreshThrottle {
 public:
  static constexpr std::chrono::milliseconds kInterval{40};

  explicit RefreshThrottle(std::function<void()> refresh) : refresh_(std::move(refresh)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
  }

  // The refresh runs at once when the last one is an interval old or more,
  // so the first change after a quiet spell shows without delay; otherwise
  // once, at the end of that interval, when the events next run.
  void Request() {
    if (timer_.isActive()) return;
    const auto since = Clock::now() - last_;
    if (since >= kInterval) {
      Run();
    } else {
      timer_.start(std::chrono::ceil<std::chrono::milliseconds>(kInterval - since));
    }
  }
  // The picture was brought up to date by other means.
  void Cancel() { timer_.stop(); }
  bool Pending() const { return timer_.isActive(); }

 private:
  using Clock = std::chrono::steady_clock;

  void Run() {
    timer_.stop();
    last_ = Clock::now();
    refresh_();
  }

  std::function<void()> refresh_;
  QTimer timer_;
  Clock::time_point last_{};
};

}  // namespace tolvane
