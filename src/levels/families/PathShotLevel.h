#pragma once

#include "levels/Level.h"

namespace Engine {
class Collider;
}

namespace Tolvan {

// A throw at a hoop, fired by "bg/BtnFire". The ball of each path is the path's first point, its other children the
// rest. Path 1 always misses; the level's own trick sets `isAuto`, and from then on shots take path 2.
class PathShotLevel : public BaseGameMode {
 protected:
  struct Shot {
    const char* hoop;
    float path1Seconds;
    float path2Seconds;
  };

  // How far a stretching part goes toward its full size in each step.
  static constexpr float kEase = 0.4f;

  explicit PathShotLevel(Shot shot) : shot(shot) {}

  void InitEvent() override;
  // The ball of path 2 has touched the hoop; it flies on to the end of its path.
  virtual void OnHoop() = 0;
  // After a shot has landed, and after the cross of a miss.
  virtual void OnShotEnded() {}

  static float EaseToward(float value, float target) { return value + (target - value) * kEase; }

  Ref<Node> Obj_pos1, Obj_pos2, Obj_kuang, Obj_role2, Obj_role1, Obj_boll;
  std::vector<Vec2> posList, posList2;
  // Shots take path 2.
  bool isAuto = false;
  // A shot is flying.
  bool isPlay = false;
  Ref<AButton> BtnFire;
  Ref<Node> Obj_boll2;

 private:
  void OnClickFire();
  void PlayAnimation(int path);
  void EndShot();
  void TriggerEnter(Engine::Collider& other);

  Shot shot;
};

}  // namespace Tolvan
