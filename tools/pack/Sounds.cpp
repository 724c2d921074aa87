/*
 * Makes sound clips from the recipes in the content. PackSounds first gathers the recipes by name,
 * then resolves and parses each one and queues a job unless the output keeps the clip it has. The
 * queued clips are synthesised in parallel and written afterwards in a plain loop.
 */
#include "pack/Sounds.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "pack/Parallel.h"
#include "pack/Synth.h"

namespace Pack {
namespace {

// Raise it when the synthesiser changes, so that every clip is made again.
constexpr int kSynthVersion = 1;

using Recipes = std::map<std::string, const Value*>;

struct Job {
  std::string address;
  Source source;
  std::string fingerprint;
  SoundRecipe recipe;
  std::string ogg;
};

// The recipe merged over the one that it is `like`. Its pitch, speed and volume are relative to that one's.
Value Resolved(const Value& recipe, const Recipes& all, size_t depth = 0) {
  // A recipe that is a bare scalar names its model directly.
  const Value* like = recipe.IsScalar() ? &recipe : recipe.Find("like");
  if (!like) return recipe;
  const auto model = all.find(like->Text());
  if (model == all.end()) throw Problem(like->source, "unknown sound \"{}\"", like->text);
  // A chain without a loop passes each recipe at most once, so one that is deeper than their
  // number has come round.
  if (depth > all.size()) throw Problem(like->source, "a sound cannot be like itself");

  Value merged = Resolved(*model->second, all, depth + 1);
  for (Value member : recipe.items) {
    const Value* before = merged.Find(member.key);
    // Speeds multiply, so 2 on a model's 1.5 gives 3, while pitch and volume add, so -5 on 2 gives
    // -3. Where the model has no such key, the member's own value stands.
    if (before && member.key == "speed") member.text = fmt::to_string(before->Number() * member.Number());
    if (before && (member.key == "pitch" || member.key == "volume"))
      member.text = fmt::to_string(before->Number() + member.Number());
    if (member.key != "like") merged.MergeMember(member);
  }
  return merged;
}

}  // namespace

void PackSounds(const Content& content, Output& output, Problems& problems) {
  Recipes recipes;
  for (const ContentFile* file : content.All(Role::Sounds))
    for (const Value& recipe : file->yaml.items)
      if (const auto [entry, isNew] = recipes.emplace(recipe.key, &recipe); !isNew)
        problems.Add({recipe.source, "the sound \"{}\" is also at {}", recipe.key, entry->second->source.Text()});

  std::vector<Job> jobs;
  for (const auto& [name, written] : recipes)
    problems.Attempt([&] {
      const Value recipe = Resolved(*written, recipes);
      // "click" goes to "Audio/click.ogg", and "/Music/a" to "Music/a.ogg". The fingerprint covers
      // the resolved recipe, so that a change to a model also reaches the sounds that are like it.
      Job job{(name.starts_with('/') ? name.substr(1) : "Audio/" + name) + ".ogg", written->source,
              Json{kSynthVersion, recipe.ToJson()}.dump(), SoundRecipe::Parse(recipe)};
      if (!output.Keep(job.address, job.fingerprint, job.source)) jobs.push_back(std::move(job));
    });

  InParallel(jobs, [&](Job& job) {
    try {
      // Each job fills only its own `ogg`. After an error it stays empty, and the loop below
      // passes over it.
      job.ogg = Sox::EncodeOgg(Synthesise(job.recipe));
    } catch (const Engine::Error& error) {
      problems.Add({job.source, "{}", error.what()});
    }
  });
  for (const Job& job : jobs)
    if (!job.ogg.empty())
      problems.Attempt([&] { output.WriteMade(job.address, job.ogg, job.fingerprint, job.source); });
}

}  // namespace Pack
