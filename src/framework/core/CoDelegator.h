// Runs timed routines for code that is not itself a component.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/RoutineRunner.h"
#include "engine/time/Routine.h"
#include "framework/core/SingletonMonoBehavior.h"

class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
  DG_COMPONENT(CoDelegator)
 public:
  static dg::RoutineHandle StartRoutine(dg::Routine routine, std::string name = {});
  static bool StopRoutine(dg::RoutineHandle handle);
  static bool StopRoutine(const dg::Routine& routine);
  static bool StopRoutine(std::string_view name);
};
