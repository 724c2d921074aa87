/*
 * Keeps a flag, the child list, the parent link and the badges for each dot in maps keyed by id. A
 * changed flag or a new badge climbs from its dot to the root and refreshes the badges on the way,
 * while IsActive descends through the children. A dot's combined state is not stored, so it is
 * worked out anew at each question.
 */
#include "ui/framework/RedDotManager.h"

#include <algorithm>

#include "ui/framework/ARedDot.h"

namespace Tolvan {

void RedDotManager::Init() {
  childDic.clear();
  parentDic.clear();
  boolDic.clear();
  cpDic.clear();
  InitRegister();
}

void RedDotManager::InitRegister() {
  CreateRegister({1, 0});
  CreateRegister({2, 1});
}

int RedDotManager::ParentOf(int dotId) const { return parentDic.contains(dotId) ? parentDic.at(dotId) : 0; }

void RedDotManager::CreateRegister(RedDotData temp) {
  // Nothing is stored for a root such as {1, 0}; having no entry in parentDic is what makes it
  // one.
  if (temp.ID == 0 || temp.ParentID == 0) return;
  if (parentDic.contains(temp.ID)) throw Error("red dot {} has a parent already", temp.ID);
  // Climbs from the new parent before anything is stored: with 2 below 1, adding {1, 2} visits 2,
  // then 1, and throws. The upward loops and IsActive's recursion would not end on a cycle.
  for (int above = temp.ParentID; above != 0; above = ParentOf(above))
    if (above == temp.ID) throw Error("red dot {} would lie below itself", temp.ID);
  parentDic[temp.ID] = temp.ParentID;
  childDic[temp.ParentID].push_back(temp.ID);
}

void RedDotManager::RegisterRedDot(int dotId, ARedDot& reddot) {
  if (dotId == 0) return reddot.RefreshActive();
  // Keeps the same badge from being listed twice under one dot. Its entries under other ids stay.
  UnRegisterRedDot(dotId, reddot);
  cpDic[dotId].emplace_back(reddot);
  RefreshRedDot(dotId);
}

void RedDotManager::UnRegisterRedDot(int dotId, const ARedDot& redDot) {
  if (cpDic.contains(dotId)) std::erase_if(cpDic[dotId], [&](const auto& badge) { return !badge || badge == &redDot; });
}

bool RedDotManager::IsActive(int dotId) const {
  if (boolDic.contains(dotId) && boolDic.at(dotId)) return true;
  return childDic.contains(dotId) && std::ranges::any_of(childDic.at(dotId), [&](int id) { return IsActive(id); });
}

void RedDotManager::SetAcive(int dotId, bool show) {
  // A dot without an entry is not treated as off here, so a first `false` is stored and refreshed
  // as well.
  if (dotId == 0 || (boolDic.contains(dotId) && boolDic[dotId] == show)) return;
  boolDic[dotId] = show;
  RefreshRedDot(dotId);
}

void RedDotManager::RefreshRedDot(int dotId) {
  // Walks a copy of each badge list, so a badge may register or unregister while it refreshes.
  for (; dotId != 0; dotId = ParentOf(dotId))
    for (const auto snapshot = cpDic[dotId]; const auto& badge : snapshot)
      if (badge) badge->RefreshActive();
}

}  // namespace Tolvan
