// The place of one window beside the main window, loaded on demand.
// Showing a window that is not loaded first loads it (creates it with its
// controls, which runs its Load); showing a loaded one, visible or hidden,
// only makes it visible and brings it to the front. Its "&Close" button
// hides it and keeps it loaded; its close box unloads it, and the next
// showing loads it anew at its designed place.
#pragma once

#include <QPointer>
#include <functional>
#include <utility>

#include "dialog_window.h"

namespace tolvane {

template <typename Window>
class WindowSlot {
 public:
  // `load` creates the window, parented to the main window, hidden.
  explicit WindowSlot(std::function<Window*()> load) : load_(std::move(load)) {}
  ~WindowSlot() { delete window_.data(); }
  WindowSlot(const WindowSlot&) = delete;
  WindowSlot& operator=(const WindowSlot&) = delete;

  // The window while it is loaded, else null.
  Window* Loaded() const {
    return window_ && !window_->IsUnloaded() ? window_.data() : nullptr;
  }

  // The loaded window, loaded now if it was not; hidden if it is new.
  Window& Load() {
    // One that the close box unloaded is already on its way out.
    if (!Loaded()) window_ = load_();
    return *window_;
  }

  Window& Show() {
    Window& window = Load();
    window.ShowModeless();
    return window;
  }

 private:
  std::function<Window*()> load_;
  QPointer<Window> window_;
};

}  // namespace tolvane
