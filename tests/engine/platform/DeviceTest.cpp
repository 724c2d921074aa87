/*
 * Checks the language guessed from the locale and the opening of web addresses, with the
 * environment replaced for the time of each test.
 */
#include "engine/platform/Device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

TEST(DeviceTest, ReadsTheLanguageFromTheLocale) {
  using enum SystemLanguage;
  const ScopedVariable messages("LC_MESSAGES", ""), lang("LANG", "");
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"", English},     {"C", English},     {"C.UTF-8", English}, {"en_GB", English}, {"ja_JP.UTF-8", Japanese},
      {"ko_KR", Korean}, {"zh_TW", Chinese}, {"kok_IN", Other}};
  for (const auto& [locale, language] : cases) {
    const ScopedVariable all("LC_ALL", locale);
    EXPECT_EQ(Device().language, language) << locale;
  }
}

TEST(DeviceTest, HandsAnAddressToTheOpenerUntouchedAndRefusesAnythingElse) {
  TempFolder folder;
  const auto heard = folder.Path() / "heard";
  ASSERT_EQ(mkfifo(heard.c_str(), 0600), 0);
  folder.Write("xdg-open", fmt::format("#!/bin/sh\necho \"$1\" > '{}'\n", heard.string()));
  std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
  const ScopedVariable path("PATH", folder.Path());

  Log::ErrorCapture errors;
  for (const char* refused : {"", "--help", "/bin/sh", "file:///etc/passwd"}) EXPECT_FALSE(Device::OpenUrl(refused));
  EXPECT_EQ(errors.Take().size(), 4u);

  // A shell on the way would expand or split this address, so it arrives unchanged only if none
  // does.
  const std::string url = "https://example.com/?a=$(id) `id`;b='1'&c";
  ASSERT_TRUE(Device::OpenUrl(url));
  std::string line;
  std::getline(std::ifstream(heard), line);
  EXPECT_EQ(line, url);
}

}  // namespace
}  // namespace Engine
