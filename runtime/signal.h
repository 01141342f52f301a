#pragma once
// Named handler lists: connecting a handler under a name it already has leaves it
// connected once; handlers are disconnected by that name. Emitting works on a copy, so
// handlers may connect, disconnect or destroy things while it runs.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns false (and changes nothing) when `name` is already connected.
  bool connect(const std::string& name, Handler fn) {
    if (connected(name)) return false;
    handlers_.push_back({name, std::make_shared<Handler>(std::move(fn))});
    return true;
  }
  bool disconnect(const std::string& name) {
    const auto before = handlers_.size();
    std::erase_if(handlers_, [&](const Entry& e) { return e.name == name; });
    return handlers_.size() != before;
  }
  bool connected(const std::string& name) const {
    for (const auto& e : handlers_)
      if (e.name == name) return true;
    return false;
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }

  void emit(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& e : snapshot)
      if (connected(e.name)) (*e.fn)(args...);  // skip handlers removed meanwhile
  }

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<Handler> fn;
  };
  std::vector<Entry> handlers_;
};

}  // namespace rt
