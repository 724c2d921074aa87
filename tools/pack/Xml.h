#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Problems.h"

namespace Pack {

// Without the text between its children, which no picture needs.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<XmlElement> children;
  Source source;

  const std::string* Find(std::string_view attribute) const;
  // This element or one below it.
  const XmlElement* FindById(std::string_view id) const;
  void WriteTo(std::string& out) const;
};

// Throws a Problem.
XmlElement ParseXml(std::string_view text, std::string_view file);

}  // namespace Pack
