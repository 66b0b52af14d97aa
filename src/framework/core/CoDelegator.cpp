// Starting and stopping routines on the delegator: by handle, by routine or by name.
#include "framework/core/CoDelegator.h"

#include "engine/core/Engine.h"

dg::RoutineHandle CoDelegator::StartRoutine(dg::Routine routine, std::string name) {
  return Instance()->StartCoroutine(std::move(routine), std::move(name));
}

bool CoDelegator::StopRoutine(dg::RoutineHandle handle) { return dg::Engine::Current().routines().Stop(handle); }

bool CoDelegator::StopRoutine(const dg::Routine& routine) { return dg::Engine::Current().routines().Stop(routine); }

bool CoDelegator::StopRoutine(std::string_view name) {
  return dg::Engine::Current().routines().Stop(name, Instance()) > 0;
}
