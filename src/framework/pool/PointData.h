// A pose record used along paths: position, Euler angles in degrees, and scale.
#pragma once

#include "engine/math/Vector3.h"

namespace dg {
class Transform;
}

class PointData {
 public:
  dg::Vector3 pos{};
  dg::Vector3 euler{};
  dg::Vector3 scale{1, 1, 1};

  PointData() = default;
  PointData(const dg::Vector3& pos_, const dg::Vector3& euler_) : pos(pos_), euler(euler_) {}
  PointData(const dg::Vector3& pos_, const dg::Vector3& euler_, const dg::Vector3& scale_)
      : pos(pos_), euler(euler_), scale(scale_) {}
  // The transform's local values when `local`, else its world values.
  PointData(const dg::Transform& t, bool local);

  void SetPos(const dg::Vector3& p) { pos = p; }
  void SetEuler(const dg::Vector3& e) { euler = e; }
  void SetData(const PointData& other) { *this = other; }
  void Reset() { *this = PointData(); }
};
