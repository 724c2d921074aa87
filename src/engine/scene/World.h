#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Callback.h"

namespace Engine {

class Component;
class Node;

// The steps of a frame that services can join, in order. Components' own hooks run between Physics and Tweens, and
// destroyed things are freed between Calls and Layout.
enum class Phase { Messages, Input, Physics, Tweens, Keyframes, Calls, Layout, EndOfFrame };

// One run of the game: the node tree, game time and the services. One exists at a time, and nothing of a run outlives
// it, so tests and tools can start the game afresh within one process.
class World : public Object {
 public:
  static constexpr float kFrameTime = 1.f / 60;

  World();
  ~World() override;

  static World& Current();
  static bool Exists();
  // True while the world is being torn down, when no new service is made.
  bool IsEnding() const { return ending_; }

  // Runs one frame, all but its drawing.
  void Step();
  // Joins every frame at that phase, for as long as the callback's owner lives.
  void On(Phase phase, Callback<> step);
  int64_t Frame() const { return frame_; }
  // Game time in seconds.
  double Time() const { return static_cast<double>(frame_) / 60; }

  void ReportFocus(bool focused);
  void ReportQuit();

  // The nodes without a parent, oldest first.
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  // In the next frame, destroys every root that is not persistent and instantiates "Scenes/<name>.template", whose
  // top-level nodes become roots. `done` hears whether that worked.
  void LoadScene(const std::string& name, Callback<bool> done = {});

  // The one T of this run, made on first use and destroyed, after all nodes, in reverse order of making.
  template <class T>
  T& Service() {
    if (T* service = FindService<T>()) return *service;
    RefuseWhileEnding(typeid(T));
    auto service = std::make_shared<T>();
    services_.push_back({typeid(T), service});
    return *service;
  }
  // Null if nothing has asked for it yet.
  template <class T>
  T* FindService() const {
    return static_cast<T*>(FindService(typeid(T)));
  }

 private:
  friend class Component;
  friend class Node;
  friend class Template;

  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> instance;
  };

  void* FindService(std::type_index type) const;
  void RefuseWhileEnding(const std::type_info& type) const;
  void Run(Phase phase);
  void RunComponentHooks();
  void SwitchScene();
  void FreeDestroyed();

  int64_t frame_ = 0;
  bool ending_ = false;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::vector<Ref<Component>> stepped_;
  std::vector<ServiceEntry> services_;
  std::array<std::vector<Callback<>>, static_cast<size_t>(Phase::EndOfFrame) + 1> phases_;
  std::string nextScene_;
  Callback<bool> sceneLoaded_;
};

template <class T>
T& Service() {
  return World::Current().Service<T>();
}

inline constexpr float kFrameTime = World::kFrameTime;
// Keeps a span of a whole number of frames from slipping into the next frame through rounding.
inline constexpr double kTimeTolerance = 1e-4;
inline double GameTime() { return World::Current().Time(); }

}  // namespace Engine
