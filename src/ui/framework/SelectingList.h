#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/ui/RecyclingList.h"

namespace Tolvan {

// Where in the viewport a list brings an item.
enum class Alignment { Upper, Middle, Lower };

// What a list shares with its cells.
struct Context : Object {
  int SelectedIndex = -1;
  // Takes the index of the item that was tapped.
  Callback<int> OnCellClicked;
};

// The component on the root of a SelectingList's cell template.
template <class Item>
class ListCell : public Component {
 public:
  // Once, when the list makes the cell.
  virtual void Initialize() = 0;
  virtual void UpdateContent(Item& item) = 0;

  // Of the item it shows now.
  int Index = -1;
  Ref<Context> context;
};

// A recycling list or grid of game objects, one of which may be selected.
template <std::derived_from<RecyclingList> List, class Item>
class SelectingList : public List {
 public:
  static float GetAlignment(Alignment alignment) { return static_cast<float>(alignment) / 2; }

  int DataCount() const { return this->Count(); }
  void UpdateData(const std::vector<Item*>& newItems) {
    items.assign(newItems.begin(), newItems.end());
    this->SetCount(static_cast<int>(items.size()));
  }
  void OnCellClicked(Callback<int> callback) { context.OnCellClicked = std::move(callback); }

  void UpdateSelection(int index) {
    if (std::exchange(context.SelectedIndex, index) != index) this->Refresh();
  }
  void ScrollTo(int index, float duration, Ease ease, Alignment alignment) {
    UpdateSelection(index);
    List::ScrollTo(index, duration, ease, GetAlignment(alignment));
  }
  void JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    List::JumpTo(index, GetAlignment(alignment));
  }

  void SetPaddingTop(float value) { SetMeasure(this->paddingTop, value); }
  void SetPaddingBottom(float value) { SetMeasure(this->paddingBottom, value); }

 protected:
  void SetMeasure(float& measure, float value) {
    measure = value;
    this->Relayout();
  }

 private:
  void SetUpCell(Node& node) override {
    auto& cell = node.Require<ListCell<Item>>();
    cell.context = context;
    cell.Initialize();
  }
  void ShowItem(Node& node, int index) override {
    auto& cell = node.Require<ListCell<Item>>();
    cell.Index = index;
    cell.UpdateContent(items[index]);
  }

  Context context;
  std::vector<Ref<Item>> items;
};

}  // namespace Tolvan
