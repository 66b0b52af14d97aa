// Building rotations (axis, Euler, look, from-to), blending them and reading Euler angles back.
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace dg {

namespace {

// Row-major 3x3 rotation matrix to quaternion.
Quaternion FromMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                      float m22) {
  Quaternion q;
  float trace = m00 + m11 + m22;
  // The trace equals 4w² - 1, so a positive one means |w| is above 0.5 and s, which is 4|w|, is a
  // safe divisor. The identity has trace 3, giving s = 4 and w = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q.w = 0.25f * s;
    q.x = (m21 - m12) / s;
    q.y = (m02 - m20) / s;
    q.z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q.w = (m21 - m12) / s;
    q.x = 0.25f * s;
    q.y = (m01 + m10) / s;
    q.z = (m02 + m20) / s;
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q.w = (m02 - m20) / s;
    q.x = (m01 + m10) / s;
    q.y = 0.25f * s;
    q.z = (m12 + m21) / s;
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q.w = (m10 - m01) / s;
    q.x = (m02 + m20) / s;
    q.y = (m12 + m21) / s;
    q.z = 0.25f * s;
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0) return identity();
  // A quaternion stores half the angle: 90 degrees about up gives sine and cosine of 45, so y and
  // w are both about 0.707.
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied to a vector: Z first, then X, then Y.
  return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) {
    // Up parallel to forward: pick any perpendicular right.
    r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f);
  }
  r = r.normalized();
  // Recomputed from the other two axes, so an up that is not perpendicular to forward still yields
  // a proper rotation matrix.
  Vector3 u = Vector3::Cross(f, r);
  // Columns are the rotated axes (right, up, forward).
  return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-7f) return identity();
  // For opposite vectors the cross product and 1 + d both vanish, so the general formula has no
  // axis left. Any perpendicular axis serves for the half turn; up replaces right when a lies
  // along right.
  if (d <= -1.0f + 1e-7f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin and d is cos of the full angle, and normalising (sin, 1 +
  // cos) yields the half angle without trigonometry. At 90 degrees that is (1, 1), or 0.707 each.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
  Quaternion b = bIn;
  float cosTheta = Dot(a, b);
  if (cosTheta < 0) {  // take the short way round
    // A quaternion and its negative are the same rotation, so flipping b changes the path but not
    // the end orientation.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float ka, kb;
  // Near-equal inputs make sin(theta) tiny and the division below unstable, so plain linear
  // weights are used; the final normalise restores unit length.
  if (cosTheta > 0.9995f) {
    ka = 1 - t;
    kb = t;
  } else {
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    ka = std::sin((1 - t) * theta) / s;
    kb = std::sin(t * theta) / s;
  }
  return Quaternion{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, and the cap stops rounding from pushing acos out
  // of its domain. The dot is the cosine of half the angle, hence the doubling.
  float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Angle reports zero for anything closer than about 0.16 degrees, so this both snaps to the
  // target and avoids dividing by zero.
  if (angle == 0.0f) return to;
  // Turns the step into a fraction of the way: 30 degrees out of 90 gives t = 1/3. The cap
  // prevents overshoot, while a negative maxDegrees turns away from the target.
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = v + 2w(q×v) + 2q×(q×v)
  Vector3 q{x, y, z};
  // Holds only for a unit quaternion; nothing here normalises it, so another length would distort
  // the vector.
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
  // Matrix entries of R = Ry * Rx * Rz that isolate each angle.
  float m02 = 2 * (x * z + w * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m12 = 2 * (y * z - w * x);
  float m22 = 1 - 2 * (x * x + y * y);
  float m00 = 1 - 2 * (y * y + z * z);
  float m20 = 2 * (x * z - w * y);
  // Rounding can carry the entry slightly past 1, where asin would return NaN.
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  // As X nears 90 degrees either way, all four atan2 inputs here shrink towards zero with cos X
  // and stop telling Y from Z.
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: fold Z into Y.
    az = 0;
    // Only the combined turn survives: Euler(90, 50, 20) reads back as about (90, 30, 0), the same
    // rotation.
    ay = std::atan2(-m20, m00);
  }
  // Negative angles come back wrapped, so a pitch of -30 is reported as 330.
  return {Mathf::Repeat360(ax * Mathf::Rad2Deg), Mathf::Repeat360(ay * Mathf::Rad2Deg),
          Mathf::Repeat360(az * Mathf::Rad2Deg)};
}

}  // namespace dg
