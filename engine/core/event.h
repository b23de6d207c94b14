#pragma once
// A process-wide list of handlers. Subscribe appends; Unsubscribe removes one occurrence (the last one
// added) of an equal handler; Raise calls the list as it was when the raise began, even if a handler
// subscribes or unsubscribes meanwhile.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class EventHandler {
 public:
  using Function = void (*)(Args...);

  /// A free function; equal to another handler of the same function.
  static EventHandler Of(Function f) {
    EventHandler h;
    h._call = [f](Args... a) { f(a...); };
    h._target = nullptr;
    std::memcpy(h._key.data(), &f, sizeof f);
    return h;
  }
  /// A member function of an object; equal to another handler of the same object and member.
  template <class T>
  static EventHandler Of(T* object, void (T::*method)(Args...)) {
    static_assert(sizeof method <= sizeof(Key), "member pointer too large");
    EventHandler h;
    h._call = [object, method](Args... a) { (object->*method)(a...); };
    h._target = object;
    std::memcpy(h._key.data(), &method, sizeof method);
    return h;
  }
  /// Any callable, identified by a token that the caller keeps to unsubscribe with.
  static EventHandler Of(const void* token, std::function<void(Args...)> f) {
    EventHandler h;
    h._call = std::move(f);
    h._target = token;
    return h;
  }

  void operator()(Args... a) const { _call(a...); }
  bool operator==(const EventHandler& o) const { return _target == o._target && _key == o._key; }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  std::function<void(Args...)> _call;
  const void* _target = nullptr;
  Key _key{};
};

template <class... Args>
class Event {
 public:
  using Handler = EventHandler<Args...>;

  void Subscribe(Handler h) {
    auto next = std::make_shared<List>(*_list);
    next->push_back(std::move(h));
    _list = std::move(next);
  }
  template <class T>
  void Subscribe(T* object, void (T::*method)(Args...)) {
    Subscribe(Handler::Of(object, method));
  }
  void Subscribe(typename Handler::Function f) { Subscribe(Handler::Of(f)); }

  void Unsubscribe(const Handler& h) {
    auto it = std::find(_list->rbegin(), _list->rend(), h);
    if (it == _list->rend()) return;
    auto next = std::make_shared<List>(*_list);
    next->erase(next->begin() + (std::distance(it, _list->rend()) - 1));
    _list = std::move(next);
  }
  template <class T>
  void Unsubscribe(T* object, void (T::*method)(Args...)) {
    Unsubscribe(Handler::Of(object, method));
  }
  void Unsubscribe(typename Handler::Function f) { Unsubscribe(Handler::Of(f)); }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = _list;
    for (const Handler& h : *snapshot) h(args...);
  }
  int Count() const { return static_cast<int>(_list->size()); }
  void Clear() { _list = std::make_shared<List>(); }

 private:
  using List = std::vector<Handler>;
  std::shared_ptr<const List> _list = std::make_shared<List>();
};

}  // namespace engine
