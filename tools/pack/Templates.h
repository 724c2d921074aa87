#pragma once

#include "pack/NodePacker.h"

namespace Pack {

// Packs the files that have an address, and checks them by having the game load them.
class Templates {
 public:
  Templates(const Content& content, Pictures& pictures, Texts& texts, Output& output, Problems& problems);

  // Once all that they refer to has been written. No World may exist.
  void Check();

 private:
  struct Packed {
    std::string address;
    Value value;
  };

  void Pack(const ContentFile& file);

  Output& output_;
  Problems& problems_;
  References references_;
  Expander expander_;
  NodePacker nodes_;
  std::vector<Packed> packed_;
};

}  // namespace Pack
