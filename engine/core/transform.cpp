/*
 * Derives world values from local ones by walking up the parent chain at each call. Nothing is
 * cached, so a change to one transform shows in its descendants the next time they are read.
 * setParent and the destructor keep parent_ and the parent's children_ in step, which the walks up
 * and the search down both rely on.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Transform::~Transform() {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  // The children become roots with their local values untouched, so those values now count as
  // world values.
  for (Transform* child : children_) child->parent_ = nullptr;
}

Mat4 Transform::localToWorld() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  return parent_ != nullptr ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
  return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
  localRotation_ = parent_ != nullptr ? parent_->rotation().inverse() * world : world;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Transform* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read before parent_ changes, because both calls walk the old chain. Scale is not carried over:
  // localScale_ stays as it is.
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  // A new parent may be switched off, or on.
  owner_.scene().refreshLiveness(owner_);
}

Transform* Transform::find(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == name) return child;
  }
  return nullptr;
}

}  // namespace engine
