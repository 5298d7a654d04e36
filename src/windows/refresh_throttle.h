// Brings a widget's picture up to date at most 25 times a second: a search
// changes the result list, the status texts and the progress bar on nearly
// every line, and a repaint costs far more than a line.
#pragma once

#include <QTimer>
#include <functional>

namespace tolvane {

class RefreshThrottle {
 public:
  static constexpr int kIntervalMs = 40;

  explicit RefreshThrottle(std::function<void()> refresh) {
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    QObject::connect(&timer_, &QTimer::timeout, std::move(refresh));
  }

  // The refresh runs once, at the end of the interval that this starts.
  void Request() {
    if (!timer_.isActive()) timer_.start();
  }
  void Cancel() { timer_.stop(); }
  bool Pending() const { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace tolvane
