#pragma once

#include <string>

namespace Tolvan {

// The address at which the configuration server of the app's settings answers for one app and version.
class ADURLRequest {
 public:
  ADURLRequest(std::string name, std::string version) : appName(std::move(name)), version(std::move(version)) {}

  std::string ToURLString() const;

 private:
  std::string appName;
  std::string version;
};

}  // namespace Tolvan
