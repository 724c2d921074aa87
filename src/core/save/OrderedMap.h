#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

namespace Tolvan {

// A map from text that keeps its entries in the order they were added, as the stored text does.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Null when there is no such entry.
  Value* Find(std::string_view key) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? nullptr : &entry->second;
  }
  bool contains(std::string_view key) const { return std::ranges::find(entries_, key, &Entry::first) != end(); }
  // Adds the entry when it is missing.
  Value& operator[](std::string_view key) {
    Value* value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value{}).second;
  }

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::deque<Entry> entries_;
};

}  // namespace Tolvan
