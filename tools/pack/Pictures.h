#pragma once

#include <map>

#include "engine/base/Math.h"
#include "pack/Content.h"
#include "pack/IconSet.h"
#include "pack/Output.h"

namespace Pack {

// Packs all of our own pictures, and the icons that are asked for.
class Pictures {
 public:
  Pictures(const Content& content, const IconSet& icons, Output& output, Problems& problems);

  static bool IsReference(std::string_view text);
  // The address of the picture that the value names. Throws if there is none.
  std::string Require(const Value& reference);
  // Null unless a picture has been packed at that address.
  const Engine::Vec2* SizeAt(const std::string& address) const;

 private:
  std::string AddressOf(const std::string& reference, Source source) const;
  const XmlElement& Load(const std::string& reference, Source source);
  void Pack(const std::string& reference, Source source);

  const Content& content_;
  const IconSet& icons_;
  Output& output_;
  Problems& problems_;
  // Both by address.
  std::map<std::string, XmlElement> parsed_;
  std::map<std::string, Engine::Vec2> sizes_;
};

}  // namespace Pack
