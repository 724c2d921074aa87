/*
 * Drives the game frame by frame and owns its nodes, its services and the callbacks of each phase.
 * Step switches the scene if one was asked for, then runs the phases in order, with the
 * components' hooks and the freeing of destroyed things in between. Hooks may add or destroy
 * things while a loop runs, so the loops go by index or over a snapshot of Refs, and test each
 * entry before using it.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

World* current = nullptr;

std::vector<Ref<Node>> Snapshot(const std::vector<std::unique_ptr<Node>>& nodes) {
  std::vector<Ref<Node>> refs;
  for (const auto& node : nodes) refs.emplace_back(*node);
  return refs;
}

template <class Hook>
void TellActiveComponents(const World& world, Hook hook) {
  for (const auto& root : Snapshot(world.Roots())) {
    if (!root) continue;
    // Asked before each hook, since an earlier one may have destroyed this component.
    for (Component* component : root->GetInChildren<Component>())
      if (component->IsAlive()) Guarded([&] { hook(*component); });
  }
}

}  // namespace

World::World() {
  if (current) throw Error("only one world can exist at a time");
  current = this;
}

World::~World() {
  // Comes first, so that whatever is torn down below cannot bring a new service to life.
  ending_ = true;
  while (!roots_.empty()) roots_.back()->Destroy();
  FreeDestroyed();
  // Newest first: a service that asks for another in its constructor is listed after it, and so
  // goes before it.
  while (!services_.empty()) {
    const auto last = std::move(services_.back().instance);  // Unlisted before its destructor runs.
    services_.pop_back();
  }
  // Comes last, since the destructors above may still ask for Current().
  current = nullptr;
}

World& World::Current() {
  if (!current) throw Error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step() {
  // Game time follows from this count alone: frame 90 is 1.5 seconds, however long the frames
  // really took.
  ++frame_;
  SwitchScene();
  for (Phase phase : {Phase::Messages, Phase::Input, Phase::Physics}) Run(phase);
  RunComponentHooks();
  for (Phase phase : {Phase::Tweens, Phase::Keyframes, Phase::Calls}) Run(phase);
  FreeDestroyed();
  for (Phase phase : {Phase::Layout, Phase::EndOfFrame}) Run(phase);
}

void World::On(Phase phase, Callback<> step) { phases_[static_cast<size_t>(phase)].push_back(std::move(step)); }

void World::Run(Phase phase) {
  auto& steps = phases_[static_cast<size_t>(phase)];
  std::erase_if(steps, [](const Callback<>& step) { return !step; });
  // A step may join its own phase and so move the vector's storage, hence the copy. The newcomer
  // still runs in this frame.
  for (size_t i = 0; i < steps.size(); ++i) Guarded(Callback<>(steps[i]));
}

void World::RunComponentHooks() {
  std::erase_if(stepped_, [](const Ref<Component>& component) {
    if (component && !component->running_) component->listed_ = false;
    return !component || !component->listed_;
  });
  // By index, since hooks add components: those that a first-frame hook adds still start in this frame.
  for (size_t i = 0; i < stepped_.size(); ++i) {
    Component* component = stepped_[i].Get();
    // Marked as started before the hook runs, so a component whose OnFirstFrame throws still gets
    // its OnFrame.
    if (component && component->running_ && !std::exchange(component->started_, true))
      Guarded([&] { component->OnFirstFrame(); });
  }
  // A second loop, so that the first-frame hooks above all come before any OnFrame. A new
  // component added from here on has not started and waits for the next frame.
  for (size_t i = 0; i < stepped_.size(); ++i) {
    Component* component = stepped_[i].Get();
    if (component && component->running_ && component->started_) Guarded([&] { component->OnFrame(); });
  }
}

// The batch is moved out before it is cleared, since a destructor may add to `destroyed_`; the
// loop ends when none does.
void World::FreeDestroyed() {
  while (!destroyed_.empty()) std::exchange(destroyed_, {}).clear();
}

void World::ReportFocus(bool focused) {
  TellActiveComponents(*this, [&](Component& component) { component.OnFocusChanged(focused); });
}

void World::ReportQuit() {
  TellActiveComponents(*this, [](Component& component) { component.OnQuit(); });
}

// A second request before the next frame replaces the first, whose `done` is then dropped unheard.
void World::LoadScene(const std::string& name, Callback<bool> done) {
  nextScene_ = name;
  sceneLoaded_ = std::move(done);
}

void World::SwitchScene() {
  if (nextScene_.empty()) return;
  // The request is cleared before any hook of the new scene runs, so such a hook can ask for yet
  // another scene.
  const auto scene = Assets::Load<Template>("Scenes/" + std::exchange(nextScene_, {}));
  const auto done = std::exchange(sceneLoaded_, {});
  // Without a scene to show, the present nodes stay and `done` hears false.
  if (scene) {
    for (const auto& root : Snapshot(roots_))
      if (root && !root->persistent) root->Destroy();
    Guarded([&] { scene->InstantiateAsRoots(); });
  }
  Guarded([&] { done(scene != nullptr); });
}

void* World::FindService(std::type_index type) const {
  for (const auto& service : services_)
    if (service.type == type) return service.instance.get();
  return nullptr;
}

void World::RefuseWhileEnding(const std::type_info& type) const {
  if (ending_) throw Error("{} was asked for during shutdown", NameOf(type));
}

}  // namespace Engine
