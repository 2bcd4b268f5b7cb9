/*
 * Builds 4 × 4 transforms, chains them, applies them and inverts them. In a product the right
 * factor acts first, since vectors are columns. Both transformPoint and transformVector go through
 * transform and differ in the w they pass in, which decides whether translation counts.
 */
#include "engine/math/matrix.h"

#include <cmath>
#include <numbers>

namespace engine {

// The first three columns are the rotated axes, each stretched by its scale, and the fourth is the
// translation. A point is therefore scaled first, then turned, then moved.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  Vec3 xAxis = q * Vec3{1, 0, 0} * s.x;
  Vec3 yAxis = q * Vec3{0, 1, 0} * s.y;
  Vec3 zAxis = q * Vec3{0, 0, 1} * s.z;
  Mat4 r;
  // Storage is by column, so each run of four values here is a column, not a row.
  r.m = {xAxis.x, xAxis.y, xAxis.z, 0, yAxis.x, yAxis.y, yAxis.z, 0,
         zAxis.x, zAxis.y, zAxis.z, 0, t.x,     t.y,     t.z,     1};
  return r;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float n, float f) {
  // Dividing by 360 instead of 180 converts to radians and halves the angle at once: 90 degrees
  // gives a tangent of 1.
  float tanHalf = std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
  Mat4 r;
  // A new Mat4 is the identity, but its last diagonal entry must be 0 here so that w depends on z
  // alone.
  r.m.fill(0);
  r.at(0, 0) = 1.0f / (aspect * tanHalf);
  r.at(1, 1) = 1.0f / tanHalf;
  // With n = 1 and f = 3 these two entries are -2 and -3. A point at z = -1 gets depth -1 with w =
  // 1, and one at z = -3 gets depth 3 with w = 3, which divides to 1. The planes must differ, or
  // this divides by zero.
  r.at(2, 2) = -(f + n) / (f - n);
  r.at(2, 3) = -2.0f * f * n / (f - n);
  r.at(3, 2) = -1.0f;
  return r;
}

// Each range is scaled to length 2 and shifted to be centred on 0: l = 0 and r = 800 give a scale
// of 0.0025 and an offset of -1, so x = 800 lands on 1. The last row stays that of the identity,
// so w is unchanged. Opposite bounds must differ.
Mat4 Mat4::orthographic(float l, float r, float b, float t, float n, float f) {
  Mat4 o;
  o.at(0, 0) = 2.0f / (r - l);
  o.at(1, 1) = 2.0f / (t - b);
  o.at(2, 2) = -2.0f / (f - n);
  o.at(0, 3) = -(r + l) / (r - l);
  o.at(1, 3) = -(t + b) / (t - b);
  o.at(2, 3) = -(f + n) / (f - n);
  return o;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
      r.at(row, column) = sum;
    }
  }
  return r;
}

Vec4 Mat4::transform(Vec4 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
          at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  Vec4 r = transform({p.x, p.y, p.z, 1});
  // A perspective matrix leaves w other than 1 and needs the division; a w of 0 has no finite
  // point, so the undivided values are returned.
  if (r.w != 0 && r.w != 1) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

Vec3 Mat4::transformVector(Vec3 v) const {
  // With w = 0 the translation column drops out, while rotation and scale still apply; the length
  // is not normalized.
  Vec4 r = transform({v.x, v.y, v.z, 0});
  return {r.x, r.y, r.z};
}

// Fills inv with the transposed cofactors and divides them by the determinant. The formulas hold
// for row or column storage alike, because the inverse of a transpose is the transpose of the
// inverse.
Mat4 Mat4::inverse() const {
  const auto& a = m;
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing the cofactors computed above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The test is for exact zero because small determinants can be legitimate: a uniform scale of
  // 0.01 already gives about 0.000001.
  if (det == 0) return identity();
  Mat4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

}  // namespace engine
