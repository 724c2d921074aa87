/*
 * Builds small levels from JSON in code, so that scene tests need no asset files for their layout.
 * Piece is the base of the other builders: Prop adds a button, Clue adds the parts of a find, and
 * Scene adds the nodes that a scene looks up by name. Open puts the scenes into a whole level and
 * lets it start, after which At, Slot and Line read its state.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "core/flow/GameManager.h"
#include "engine/ui/Label.h"
#include "scenes/GameLevel4001.h"
#include "scenes/SceneObjectBase.h"
#include "support/MechanicTest.h"

namespace Tolvan {

// Bare stories, without pictures, made of packed nodes.
class StoryTest : public MechanicTest {
 protected:
  using Nodes = std::vector<Json>;

  StoryTest() {
    GameManager::curLanguage() = LocalizeUtils::EN;
    Subscribe(EventId_LevelComplete, this, [this] { ++completions; });
  }

  // Each class gets an empty object, so its component keeps its default settings unless the caller
  // fills them in later.
  static Json Piece(const std::string& name, const std::vector<std::string>& classes = {}, const Nodes& children = {}) {
    Json part{{"name", name}, {"components", Json::object()}, {"children", children}};
    for (const auto& className : classes) part["components"][className] = Json::object();
    return part;
  }
  // Works on a copy, and switches off only this node; its children keep their own flags.
  static Json Hidden(Json part) {
    part["active"] = false;
    return part;
  }
  static Json Prop(const std::string& name, const Nodes& children = {}) {
    return Piece(name, {"Image", "AButton"}, children);
  }
  // Its lines are its name, followed by 1 and by 2.
  static Json Clue(const std::string& name) {
    // The order matters, as tests reach these by index: icon is 0, kuang 1 and name 2.
    Json clue = Prop(
        name, {Hidden(Piece("icon", {"Image"})), Hidden(Piece("kuang", {"Image"})), Hidden(Piece("name", {"Label"}))});
    clue["components"]["clueItem"] = {{"dialogueGroup", {name + "1", name + "2"}}};
    return clue;
  }
  // "0", "1" and so on.
  static Nodes Clues(int count) {
    Nodes clues;
    for (int i = 0; i < count; ++i) clues.push_back(Clue(std::to_string(i)));
    return clues;
  }
  static Json Scene(const std::string& name, const std::string& className, Nodes children) {
    // These follow the caller's children, so the indexes of those stay as given.
    children.push_back(Hidden(Piece("Obj_text", {}, {Piece("Txt_dialog", {"Label"})})));
    children.push_back(Piece("Obj_target", {}, {Hidden(Piece("Obj_light", {"ClipAnimation"}))}));
    children.push_back(Piece("Obj_par"));
    return Piece(name, {className}, children);
  }

  void Open(const Nodes& scenes) {
    // Twelve slots, so a thirteenth find has nowhere to go.
    Json bar = Piece("Obj_tarpos", {"GridLayoutGroup"}, Nodes(12, Piece("Slot")));
    bar["size"] = {600, 200};
    const Json mark = Piece("Mark", {}, {Piece("Ahead"), Piece("Reached")});
    const Json root = Piece(
        "Level", {"GameLevel4001"},
        {bar, Piece("Obj_scene", {}, scenes), Piece("Obj_progress", {"Image"}),
         Piece("sl_progress", {}, Nodes(4, mark)),
         Piece("Obj_mask", {"Image"}, {Piece("Txt_des", {"Label"}), Piece("Timer", {}, {Piece("Fill", {"Image"})})})});
    level = Build(root.dump(), &canvas).Require<GameLevel4001>();
    // Lets the level start and lay itself out before a test looks at it.
    Step(3);
  }
  // Below "Obj_scene".
  Node& At(const std::string& path) const { return level->Require("Obj_scene/" + path); }
  Vec2 Slot(int index) const { return level->Obj_tarpos->Child(index).Position(); }
  // Runs the handler directly, without a pointer, so nothing lying over the button can stop it.
  static void Click(Node& button) { button.Require<AButton>().onClick(); }
  std::string Line(const std::string& scene) const {
    // A hidden box counts as no line, whatever text its label still holds.
    return At(scene + "/Obj_text").IsActive() ? At(scene).Require<Label>("Obj_text/Txt_dialog").Text() : "";
  }

  Ref<GameLevel4001> level;
  int completions = 0;
};

}  // namespace Tolvan
