#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

class Animator;

// What an animator plays: each frame it reads the animator's parameters and poses the bones it
// was given.
class AnimationSet {
 public:
  virtual ~AnimationSet() = default;
  // Once a frame, after every per-frame update, with the frame's time in seconds.
  virtual void evaluate(const Animator& animator, float deltaTime) = 0;
};

// Named float and bool parameters that the game sets and its animation set reads. A parameter
// never set reads as 0 or false.
class Animator : public Component {
 public:
  using Component::Component;

  std::unique_ptr<AnimationSet> animation;  // set in the scene

  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;

 protected:
  void lateUpdate() override;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
