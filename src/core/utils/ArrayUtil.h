#pragma once

#include <vector>

#include "engine/base/Log.h"

namespace Tolvan::ArrayUtil {

// A copy of the list; empty, and logged, for none.
template <class T>
std::vector<T> ListToArr(const std::vector<T>* listObj, bool reverse = false) {
  if (listObj) return reverse ? std::vector<T>(listObj->rbegin(), listObj->rend()) : *listObj;
  Engine::Log::Error("传入列表错误===");
  return {};
}

}  // namespace Tolvan::ArrayUtil
