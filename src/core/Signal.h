#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace turnova {

// Several listeners hear every event of one source. A listener may
// unsubscribe itself (or another) while an event is being delivered; it then
// hears nothing more.
template <typename Event>
class Signal {
 public:
  using Listener = std::function<void(const Event&)>;
  using Id = int;

  Signal() = default;
  // Listeners belong to the object they subscribed to: a copy starts with
  // none, and assigning keeps the target's own.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  Id subscribe(Listener listener) {
    listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
    return lastId_;
  }

  void unsubscribe(Id id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }

  void notify(const Event& event) const {
    // A copy, so a listener that subscribes or unsubscribes during delivery
    // does not invalidate the walk; the shared function keeps a removed
    // listener alive until its call returns.
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners) {
      if (stillSubscribed(entry.id)) (*entry.listener)(event);
    }
  }

  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<Listener> listener;
  };

  bool stillSubscribed(Id id) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [id](const Entry& entry) { return entry.id == id; });
  }

  std::vector<Entry> listeners_;
  Id lastId_ = 0;
};

// Subscribes for its own lifetime.
template <typename Event>
class Subscription {
 public:
  Subscription() = default;
  Subscription(Signal<Event>& signal, typename Signal<Event>::Listener listener)
      : signal_(&signal), id_(signal.subscribe(std::move(listener))) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    reset();
    signal_ = std::exchange(other.signal_, nullptr);
    id_ = other.id_;
    return *this;
  }
  ~Subscription() { reset(); }

  void reset() {
    if (signal_ != nullptr) signal_->unsubscribe(id_);
    signal_ = nullptr;
  }

 private:
  Signal<Event>* signal_ = nullptr;
  typename Signal<Event>::Id id_ = 0;
};

}  // namespace turnova
