#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

namespace Engine {

class Picture;

// The keys of one number of one node. A track written for a pair or a colour becomes several of these.
struct Track {
  enum class Property {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    Opacity,
    Red,
    Green,
    Blue,
    Alpha,
    Width,
    Height,
    Fill,
    Active,
    Sprite,
  };

  struct Key {
    float time = 0;
    float value = 0;
    std::shared_ptr<Picture> picture;
  };

  // The last key at or before that time; null before the first.
  const Key* KeyAt(float time) const;
  // Blends from `setup` at time 0 up to the first key.
  float ValueAt(float time, float setup) const;

  Ref<Node> node;
  Property property = Property::X;
  Ease ease = Ease::InOutSine;
  // By time.
  std::vector<Key> keys;
};

// Keyframes bound to the nodes of one instance; docs/content.md has the format.
struct Animation {
  std::vector<Track> tracks;
  float length = 0;
};

// Throws for an unknown node, property, ease or picture.
void Read(const FieldValue& value, Animation& out);

}  // namespace Engine
