// What the chain needs of a basket that the Eliminate prop sends to it: its colour, its seats
// and the arc that carries it to the chain.
#pragma once

#include <functional>

#include "levelmodel/map/ColorType.h"

namespace dg {
class Transform;
}

class FlyBasket {
 public:
  virtual ~FlyBasket() = default;
  virtual ColorType FlyColor() const = 0;
  virtual int FlySeats() const = 0;
  // Flies to `targetHead`, then calls `callback` and hides itself.
  virtual void SetZumaDragonHead(dg::Transform* targetHead, std::function<void()> callback) = 0;
};
