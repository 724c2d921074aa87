#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "core/save/OrderedMap.h"

namespace Tolvan {

// Where a value stands in a JSON text.
using JsonPlace = nlohmann::json_pointer<std::string>;

// A member of a record, under the name it has in JSON.
struct RecordField {
  std::string_view name;
  std::variant<int*, bool*, std::string*, std::optional<std::string>*, std::vector<int>*, std::vector<std::string>*,
               OrderedMap<int>*, OrderedMap<OrderedMap<int>>*>
      value;
  // The whole numbers that the member, or each number in it, can be.
  std::pair<int, int> range = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
};
using RecordFields = std::vector<RecordField>;

namespace RecordJson {

// The indented layout of the save records. Stored saves have it, down to the last space.
std::string Write(const RecordFields& fields);
// Sets the fields that the object has members for. Returns where it holds values that do not fit: a member keeps
// its value, and an entry of a map or a list is left out of it.
std::vector<JsonPlace> Read(const Json& object, const RecordFields& fields);
// "completeIds/10001/1", for a log.
std::string NameOf(const JsonPlace& place);

}  // namespace RecordJson
}  // namespace Tolvan
