/*
 * Walks a tree of values and replaces references in place. ResolveInside hands each item to
 * Resolve, which goes down into maps and lists or looks a scalar up by its form. An inserted
 * animation is resolved in turn, since it can hold references itself.
 */
#include "pack/References.h"

#include <algorithm>

namespace Pack {
namespace {

constexpr std::string_view kTextPrefix = "t:", kAnimationPrefix = "anim:";

}  // namespace

bool References::IsText(const Value& value) { return value.text.starts_with(kTextPrefix); }

void References::ResolveInside(Value& holder) {
  for (auto item = holder.items.begin(); item != holder.items.end();)
    item = problems_.Attempt([&] { Resolve(*item); }) ? item + 1 : holder.items.erase(item);
}

void References::Resolve(Value& value) {
  if (!value.IsScalar())
    ResolveInside(value);
  else if (IsText(value))
    value.Merge(Value::Quoted(texts_.Require(value.text.substr(kTextPrefix.size()), value.source), value.source));
  else if (value.text.starts_with(kAnimationPrefix))
    InsertAnimation(value);
  else if (Pictures::IsReference(value.text))
    value.text = pictures_.Require(value);
}

void References::InsertAnimation(Value& value) {
  const Value& animation = FindAnimation(value.text.substr(kAnimationPrefix.size()), value.source);
  // If a holds "anim:b" and b holds "anim:a", the list is [a, b] when a turns up again, and the
  // Problem ends the recursion.
  if (std::ranges::count(inserting_, &animation))
    throw Problem(animation.source, "the animation \"{}\" contains itself", animation.key);
  inserting_.push_back(&animation);
  const Source usedAt = value.source;
  value.Merge(animation);
  // Attempt catches the Problem here, so that pop_back is still reached and the list keeps
  // matching the nesting.
  problems_.Attempt([&] { Resolve(value); });
  // Whether its tracks fit depends on the node that plays it.
  value.source = usedAt;
  inserting_.pop_back();
}

const Value& References::FindAnimation(std::string_view name, Source source) const {
  auto files = content_.Around(source, "animations.yaml");
  if (const ContentFile* shared = content_.Find("art/animations.yaml")) files.push_back(shared);
  // The first match wins, so a file from Around hides the same name in the shared one.
  for (const ContentFile* file : files)
    if (const Value* animation = file->yaml.Find(name)) return *animation;
  throw Problem(source, "unknown animation \"{}\"", name);
}

}  // namespace Pack
