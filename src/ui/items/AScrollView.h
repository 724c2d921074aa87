/*
 * Binds the recycling list to pack data and lets callers set the gap between rows.
 */
#pragma once

#include "core/flow/PackData.h"
#include "ui/framework/SelectingList.h"

namespace Tolvan {

// The list of packs.
class AScrollView final : public SelectingList<RecyclingList, PackData> {
 public:
  static void Describe(ClassInfo& info);

  void SetSpacing(float value) { SetMeasure(rowSpacing, value); }
};

}  // namespace Tolvan
