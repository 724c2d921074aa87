#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animation.h"

namespace Engine {

// What animations have done to their nodes, and how to undo it. Position, angle and scale ride on top of whatever else
// moves the node, so an animation does not fight a drag or a tween.
class Pose {
 public:
  // Shows the animation at that time. What it does not key returns to the setup pose.
  void Show(const Animation& animation, float time);
  // Back to the setup pose, but for values that someone else has set since the last Show.
  void Reset();

 private:
  // One property of one node, for as long as it is animated.
  struct Channel {
    Ref<Node> node;
    Track::Property property;
    float setup = 0;
    std::shared_ptr<Picture> setupPicture;
    // The tracks' result now and when last written, and what the node was then given.
    float keyed = 0, lastKeyed = 0, written = 0;
    std::shared_ptr<Picture> picture;
    bool isKeyed = false;
  };

  Channel& ChannelOf(const Track& track);
  static void Sample(const Track& track, float time, Channel& channel);
  static void Write(Channel& channel);
  static void Restore(const Channel& channel);

  std::vector<Channel> channels_;
};

}  // namespace Engine
