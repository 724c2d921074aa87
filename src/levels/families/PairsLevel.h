#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/flow/BaseGameMode.h"

namespace Engine {
class SpriteAtlas;
struct PointerEvent;
}  // namespace Engine

namespace Tolvan {

// Two columns of pictures, "Items1" and "Items2", to be joined in pairs by a drag or by two taps. The last link judges
// them all: one wrong pair, and the pictures are dealt again.
//
// The template names the pairs, left picture to right picture: `pairs: {tadpole: frog, chick: swan}`. The names are
// the sprites of the atlas, and an item is named after the picture dealt to it; one with "-solved" added replaces it on
// the win, where the atlas has one.
class PairsLevel : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info);

 protected:
  struct Deck {
    // Below "Assets/Adr/".
    std::string atlasPath;
    bool singleTouch = false;
  };

  explicit PairsLevel(Deck deck) : deck(std::move(deck)) {}

 private:
  struct Pair {
    std::string left, right;
  };
  // The two columns differ in the names of their nodes.
  struct Side {
    const char *root, *picture, *box;
    Ref<Node> selected = {};
  };

  void InitEvent() override;
  void Wire(Node& item, Side& side, Side& other);
  void RefresImage();
  void Deal(const Side& side, std::string Pair::*picture);
  void ShowPicture(Node& item, const Side& side, const std::string& name) const;

  // Dealt, and not linked yet.
  bool IsFree(const Node& item) const;
  void Pull(Node& item, Vec2 finger) const;
  void LetGo(Node& item) const;
  void Drop(Node& item, const Side& other, const PointerEvent& event);
  void Tap(Node& item, Side& side, Side& other);
  static void Highlight(Node& item, bool shown);
  void Link(Node& item, Node& partner);

  bool CheckIsOk(int index, int index2) const;
  void ShowErrorLine();
  void Success();
  Routine ResetGame();

  Deck deck;
  std::vector<Pair> pairs;
  std::shared_ptr<SpriteAtlas> spriteAtlas;
  Side left{"Items1", "icon", "box"}, right{"Items2", "targeticon", "box1"};
  // From the name of the item that drew a line to that of its partner.
  std::map<std::string, std::string> dicName;
  // The wrong lines of this attempt.
  std::vector<Ref<Node>> errorList;
};

}  // namespace Tolvan
