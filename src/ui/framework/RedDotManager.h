#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"

namespace Tolvan {

class ARedDot;

struct RedDotData {
  int ID = 0;
  // 0 for a root.
  int ParentID = 0;
};

// A tree of notification dots: one is shown while it, or any dot below it, is on. The id 0 is no dot.
class RedDotManager : public Singleton<RedDotManager> {
 public:
  RedDotManager() { Init(); }

  // Forgets everything but the built-in tree.
  void Init();
  // Throws an Error for a dot that has a parent already, or that would lie below itself.
  void CreateRegister(RedDotData temp);

  void RegisterRedDot(int dotId, ARedDot& reddot);
  void UnRegisterRedDot(int dotId, const ARedDot& redDot);

  bool IsActive(int dotId) const;
  void SetAcive(int dotId, bool show);
  // Refreshes the badges of the dot and of all above it.
  void RefreshRedDot(int dotId);

 private:
  void InitRegister();
  int ParentOf(int dotId) const;

  std::map<int, std::vector<int>> childDic;
  std::map<int, int> parentDic;
  std::map<int, bool> boolDic;
  std::map<int, std::vector<Ref<ARedDot>>> cpDic;
};

}  // namespace Tolvan
