#pragma once

#include "pack/Pictures.h"
#include "pack/Texts.h"

namespace Pack {

// Replaces the names of pictures, texts and animations with what the game loads.
class References {
 public:
  References(const Content& content, Pictures& pictures, Texts& texts, Problems& problems)
      : content_(content), pictures_(pictures), texts_(texts), problems_(problems) {}

  static bool IsText(const Value& value);
  // Throughout a map or list. What names nothing is reported and left out.
  void ResolveInside(Value& holder);

 private:
  void Resolve(Value& value);
  void InsertAnimation(Value& value);
  const Value& FindAnimation(std::string_view name, Source source) const;

  const Content& content_;
  Pictures& pictures_;
  Texts& texts_;
  Problems& problems_;
  std::vector<const Value*> inserting_;
};

}  // namespace Pack
