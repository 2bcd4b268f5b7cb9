/*
 * Keeps local position, rotation and scale and derives world values from them through the chain of
 * parents. The world matrix is computed when asked for and kept; a setter that changes a value
 * forgets it for the whole subtree. Parent and child hold plain pointers to each other, so
 * setParent() and the destructor must update both sides.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Transform::~Transform() {
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  // Children are not freed: they become roots and keep their local values, now read as world ones.
  for (Transform* child : children_) {
    child->parent_ = nullptr;
    child->forgetLocalToWorld();
  }
}

void Transform::forgetLocalToWorld() {
  if (!localToWorldKnown_) return;
  localToWorldKnown_ = false;
  for (Transform* child : children_) child->forgetLocalToWorld();
}

void Transform::setLocalPosition(Vec3 p) {
  // An unchanged value returns early, which spares the subtree from recomputing its matrices.
  if (p == localPosition_) return;
  localPosition_ = p;
  forgetLocalToWorld();
}

void Transform::setLocalRotation(Quat q) {
  if (q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z &&
      q.w == localRotation_.w) {
    return;
  }
  localRotation_ = q;
  forgetLocalToWorld();
}

void Transform::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  forgetLocalToWorld();
}

Mat4 Transform::localToWorld() const {
  if (!localToWorldKnown_) {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    // Asking the parent first makes its matrix known too, as forgetLocalToWorld() relies on.
    localToWorld_ = parent_ != nullptr ? parent_->localToWorld() * local : local;
    localToWorldKnown_ = true;
  }
  return localToWorld_;
}

Vec3 Transform::position() const {
  // The parent's scale counts: with the parent at x = 1, unrotated and scaled by 2, a local x of 3
  // gives 7.
  return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ != nullptr ? parent_->rotation().inverse() * world : world);
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Transform* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Read before the links change, since both depend on the old parent. Scale is not preserved.
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  // Needed even with keepWorld, as the setters below forget nothing when the local values come out
  // the same.
  forgetLocalToWorld();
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
