#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "core/save/OrderedMap.h"

namespace Tolvan {

// A member of a record, under the name it has in JSON.
struct RecordField {
  std::string_view name;
  std::variant<int*, bool*, std::string*, std::optional<std::string>*, std::vector<int>*, std::vector<std::string>*,
               OrderedMap<int>*, OrderedMap<OrderedMap<int>>*>
      value;
};
using RecordFields = std::vector<RecordField>;

namespace RecordJson {

// The indented layout of the save records. Stored saves have it, down to the last space.
std::string Write(const RecordFields& fields);
// Sets the fields that the object has members for. Returns the names of those whose member has the wrong type; they
// keep their values.
std::vector<std::string_view> Read(const Json& object, const RecordFields& fields);

}  // namespace RecordJson
}  // namespace Tolvan
