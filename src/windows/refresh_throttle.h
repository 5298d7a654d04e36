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

  // A leading edge shows a change after a quiet spell at once, for the
  // price of one more refresh: the result list, whose refresh repaints many
  // rows, goes without.
  enum class Edge {
    kTrailing,  // the refresh runs at the end of the interval a change starts
    kLeading,   // and at once when the last one is an interval old or more
  };

  explicit RefreshThrottle(std::function<void()> refresh, Edge edge = Edge::kTrailing)
      : refresh_(std::move(refresh)), edge_(edge) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
  }

  // Asks for one refresh, run when the events next run after the end of
  // the interval; with a leading edge, at once when the last one is an
  // interval old or more, so a change after a quiet spell shows without
  // delay.
  void Request() {
    if (timer_.isActive()) return;
    if (edge_ == Edge::kTrailing) {
      timer_.start(kInterval);
      return;
    }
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
  Edge edge_;
  QTimer timer_;
  Clock::time_point last_{};
};

}  // namespace tolvane
