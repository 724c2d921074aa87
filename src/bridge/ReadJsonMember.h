#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

namespace Tolvan {

// Sets the field from the object's member of that name, if there is one. False, with the field as it was, for a value
// that does not fit: these texts come from outside, so nothing is rounded, wrapped or converted.
template <class T>
bool ReadJsonMember(const nlohmann::json& object, const char* name, T& field) {
  const auto member = object.find(name);
  if (member == object.end()) return true;
  bool fits;
  if constexpr (std::is_same_v<T, bool>)
    fits = member->is_boolean();
  else if constexpr (std::is_integral_v<T>)
    fits = member->is_number_unsigned() ? std::in_range<T>(member->get<uint64_t>())
                                        : member->is_number_integer() && std::in_range<T>(member->get<int64_t>());
  else
    fits = member->is_string();
  if (fits) member->get_to(field);
  return fits;
}

}  // namespace Tolvan
