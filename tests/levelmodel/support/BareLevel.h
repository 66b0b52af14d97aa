// A level model without a map: eight colours, one or two empty dragon lists, and helpers to
// place cars and passengers directly.
#pragma once

#include <string>

#include "levelmodel/model/LevelInfo.h"

namespace lmtest {

class BareLevel : public Varnel::LevelInfo {
 public:
  explicit BareLevel(bool doubleDragon = false, int32_t colours = 8) {
    colorTypeAmount = colours;
    for (auto* arr : {&allWeight, &carWeight, &parkingWeight, &sortWeight, &currentPersonColorAmount, &colorPersonArr,
                      &colorPersonIndexArr})
      arr->assign(static_cast<size_t>(colours), 0);
    InitPerson(doubleDragon);
    for (int32_t p = 0; p < 6; ++p) SetParking(CreatePark(p));
  }

  Varnel::BusInfo& AddCar(Varnel::ColorType color, Varnel::BusSize size = Varnel::BusSize::Little) {
    Varnel::BusInfo& car = CreateBus("Normal_0_" + std::to_string(carInfoList.size()));
    car.SetSize(size);
    car.color = color;
    car.pos = dg::Vector3(static_cast<float>(carInfoList.size()) * 2, 0, 0);
    SetCarInfo(car, true);
    return car;
  }

  // Appends a live passenger to dragon `dragon`, counted as created.
  Varnel::PersonInfo& AddPassenger(Varnel::ColorType color, size_t dragon = 0) {
    Varnel::PersonInfo& p = CreatePersonInfo();
    p.Color = color;
    personInfoList[dragon].push_back(&p);
    ++currentPersonColorAmount[static_cast<size_t>(color)];
    return p;
  }

  // Owes `groups` passengers of a colour, none of them created yet.
  void Owe(Varnel::ColorType color, std::vector<int32_t> groups, int32_t weight = 10) {
    int32_t total = 0;
    for (int32_t g : groups) total += g;
    colorPersonArr[static_cast<size_t>(color)] += total;
    allPersonAmount2 += total;
    carWeight[static_cast<size_t>(color)] = weight;
    colorPersonAmountArr[color] = std::move(groups);
  }
};

}  // namespace lmtest
