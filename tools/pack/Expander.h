#pragma once

#include "pack/Content.h"

namespace Pack {

// A node as it stands once `use`, `with` and `set` have been carried out.
struct ExpandedNode {
  std::string name;
  Source source;
  // Its shorthands and components.
  Value keys = Value::Map({});
  std::vector<ExpandedNode> children;
};

// Puts a template together from the files that it uses. What is wrong is reported and left out.
class Expander {
 public:
  Expander(const Content& content, Problems& problems) : content_(content), problems_(problems) {}

  ExpandedNode Expand(const ContentFile& file, std::string name);

 private:
  void ApplyFile(ExpandedNode& node, const ContentFile& file, const Value* with);
  void Apply(ExpandedNode& node, const Value& body);
  void Use(ExpandedNode& node, const Value& use, const Value* with);
  void AddChild(ExpandedNode& parent, const Value& entry);
  void Set(ExpandedNode& node, const Value& change);

  const Content& content_;
  Problems& problems_;
  std::vector<std::string_view> using_;
};

}  // namespace Pack
