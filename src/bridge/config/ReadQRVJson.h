#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Error.h"

namespace Tolvan::Utils {

// Maps the member "data" of a configuration server's answer onto a new T, through `T::ReadMembers`. Throws when the
// text is no JSON, when it has no such object, or when a value does not fit its field.
template <class T>
T ReadQRVJson(const std::string& text) {
  const auto answer = nlohmann::json::parse(text);
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_object()) throw Engine::Error("the answer has no object \"data\"");
  T record;
  record.ReadMembers(*data);
  return record;
}

}  // namespace Tolvan::Utils
