/*
 * Applies tracks to node properties through channels, which remember the setup value and what was
 * last written. Show samples the tracks into channels, writes those that are keyed, and restores
 * and drops the rest. Position, angle and scale are combined with the setup value, and a change
 * that other code makes between two calls becomes part of it; the remaining properties are
 * overwritten.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Engine {
namespace {

using enum Track::Property;

bool Adds(Track::Property property) { return property == X || property == Y || property == Angle; }
bool Multiplies(Track::Property property) { return property == ScaleX || property == ScaleY; }

// Null for the properties that switch.
float* NumberOf(Node& node, Track::Property property) {
  switch (property) {
    case X:
      return &node.anchoredPosition.x;
    case Y:
      return &node.anchoredPosition.y;
    case Angle:
      return &node.angle;
    case ScaleX:
      return &node.scale.x;
    case ScaleY:
      return &node.scale.y;
    case Opacity:
      return &node.opacity;
    case Red:
      return &node.Require<Graphic>().color.r;
    case Green:
      return &node.Require<Graphic>().color.g;
    case Blue:
      return &node.Require<Graphic>().color.b;
    case Alpha:
      return &node.Require<Graphic>().color.a;
    case Width:
      return &node.sizeDelta.x;
    case Height:
      return &node.sizeDelta.y;
    case Fill:
      return &node.Require<Image>().fillAmount;
    case Active:
    case Sprite:
      break;
  }
  return nullptr;
}

// The key value that leaves the setup pose as it is.
float Neutral(Track::Property property, float setup) { return Adds(property) ? 0 : Multiplies(property) ? 1 : setup; }

}  // namespace

// All tracks are sampled before anything is written, so tracks that share a property are summed
// first and new channels read their setup values from nodes that this call has not touched yet.
void Pose::Show(const Animation& animation, float time) {
  for (Channel& channel : channels_) channel.isKeyed = false;
  for (const Track& track : animation.tracks)
    if (track.node) Sample(track, time, ChannelOf(track));

  // By index: showing or hiding a node runs hooks, which may play another animation.
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i].node) continue;
    if (channels_[i].isKeyed)
      Write(channels_[i]);
    else
      Restore(channels_[i]);
  }
  std::erase_if(channels_, [](const Channel& channel) { return !channel.isKeyed; });
}

// Without tracks no channel is keyed, so each one is restored and dropped.
void Pose::Reset() { Show({}, 0); }

// Finds the channel, or makes one that takes the node's present value as its setup. The reference
// holds only until another channel is added, since the vector may then move.
Pose::Channel& Pose::ChannelOf(const Track& track) {
  for (Channel& channel : channels_)
    if (channel.property == track.property && channel.node == track.node) return channel;
  Channel channel{.node = track.node, .property = track.property};
  if (track.property == Sprite)
    channel.setupPicture = track.node->Require<Image>().sprite;
  else
    channel.setup = track.property == Active ? track.node->IsActive() : *NumberOf(track.node, track.property);
  channel.written = channel.setup;
  channel.lastKeyed = Neutral(track.property, channel.setup);
  return channels_.emplace_back(std::move(channel));
}

void Pose::Sample(const Track& track, float time, Channel& channel) {
  if (track.property == Active || track.property == Sprite) {
    const Track::Key* key = track.KeyAt(time);
    channel.keyed = key ? key->value : channel.setup;
    channel.picture = key ? key->picture : channel.setupPicture;
  } else {
    // An `offset` and an `x` or `y` of one node add up.
    const float earlier = channel.isKeyed && Adds(track.property) ? channel.keyed : 0;
    // The neutral value is where the blend toward the first key begins: 0 for an offset, 1 for a
    // scale, otherwise the setup itself. `earlier` counts only if another track was sampled in
    // this same call, as `keyed` still holds the last frame's sum before that.
    channel.keyed = earlier + track.ValueAt(time, Neutral(track.property, channel.setup));
  }
  channel.isKeyed = true;
}

void Pose::Write(Channel& channel) {
  // Nothing may use `channel` after this: a hook that plays another animation can add or erase
  // channels and leave the reference dangling.
  if (channel.property == Active) return channel.node->SetActive(channel.keyed != 0);
  if (channel.property == Sprite) {
    channel.node->Require<Image>().sprite = channel.picture;
    return;
  }
  float& number = *NumberOf(channel.node, channel.property);
  const bool movedByOthers = number != channel.written;
  if (Adds(channel.property)) {
    // Takes the last offset out of the number found. With a setup of 100 and a key of 20 the node
    // was given 120; if a drag has put it at 150, the setup becomes 130, and a next key of 25
    // gives 155.
    if (movedByOthers) channel.setup = number - channel.lastKeyed;
    number = channel.setup + channel.keyed;
  } else if (Multiplies(channel.property)) {
    // A last key of 0 cannot be divided out, so the number found is taken whole as the new setup.
    if (movedByOthers) channel.setup = channel.lastKeyed == 0 ? number : number / channel.lastKeyed;
    number = channel.setup * channel.keyed;
  } else {
    number = channel.keyed;
  }
  channel.lastKeyed = channel.keyed;
  channel.written = number;
}

// A number goes back only if it is still the one last written, which spares values set by others;
// activity and sprite go back regardless.
void Pose::Restore(const Channel& channel) {
  if (channel.property == Active)
    channel.node->SetActive(channel.setup != 0);
  else if (channel.property == Sprite)
    channel.node->Require<Image>().sprite = channel.setupPicture;
  else if (float& number = *NumberOf(channel.node, channel.property); number == channel.written)
    number = channel.setup;
}

}  // namespace Engine
