// The event of a trigger volume, shared with the chains' shoot area below the battle.
#pragma once

#include "dragon/AreaTriggerType.h"
