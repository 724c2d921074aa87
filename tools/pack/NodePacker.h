#pragma once

#include "pack/Expander.h"
#include "pack/References.h"

namespace Pack {

// Spells a node's shorthands out, in the format that Engine::Template reads.
class NodePacker {
 public:
  NodePacker(References& references, const Pictures& pictures, Problems& problems)
      : references_(references), pictures_(pictures), problems_(problems) {}

  // With all that lies below it.
  Value Pack(const ExpandedNode& node);

 private:
  Value ComponentsOf(const Value& keys);
  void PackSize(const Value& keys, const Value& components, Value& packed) const;

  References& references_;
  const Pictures& pictures_;
  Problems& problems_;
};

}  // namespace Pack
