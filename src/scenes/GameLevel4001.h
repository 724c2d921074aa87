#pragma once

#include <memory>
#include <string>

#include "core/flow/BaseGameMode.h"

namespace Engine {
class AudioClip;
class Label;
}  // namespace Engine

namespace Tolvan {

class SceneObjectBase;

// The level class of every hidden-object story. It shows the children of "Obj_scene" one after another, each with an
// intro, keeps the progress bar and the found-item bar in step, and completes after the last. It cannot be lost.
class GameLevel4001 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info);

  // Leaves the current scene for the next one, or for the end of the level.
  void SetScene();
  bool isLastLevel() const { return curSceneIndex >= sceneCount; }

  // The found-item bar: its children are the slots.
  Ref<Node> Obj_tarpos;
  // The current scene's hint frames have been shown.
  bool isOpenTips = false;

 private:
  void InitEvent() override;
  void DestroyView() override;
  void OnShowAnswer() override;

  // Null for a scene node that has another controller, or none.
  SceneObjectBase* CurrentScene() const;
  void SwitchScene();
  void SpreadMarks();
  void RefreshProgress();
  void RefreshItemGrid();
  void SetEnable();
  void PlayTips();
  Routine PlayMaskAni();

  // Below "Audio/": what plays until a scene starts music of its own.
  std::string music;
  // What an intro plays when its scene brings no clip of its own.
  std::shared_ptr<AudioClip> introClip;
  Ref<Node> Obj_progress, SceneTrans, Obj_mask, sl_progress;
  Ref<Label> Txt_destion;
  int sceneCount = 0;
  int curSceneIndex = 0;
  // The length of the last intro clip; a scene without one waits as long as the one before.
  float audioTime = 0;
};

}  // namespace Tolvan
