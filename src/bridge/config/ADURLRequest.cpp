/*
 * Builds the request address from configUrl, dropping one trailing slash so that the path's own
 * slash is not doubled.
 */
#include "bridge/config/ADURLRequest.h"

#include "bridge/AppSettings.h"
#include "core/Prelude.h"

namespace Tolvan {

std::string ADURLRequest::ToURLString() const {
  std::string_view server = Service<AppSettings>().configUrl;
  if (server.ends_with('/')) server.remove_suffix(1);
  return fmt::format("{}/common/config/info?app_name={}&version={}", server, appName, version);
}

}  // namespace Tolvan
