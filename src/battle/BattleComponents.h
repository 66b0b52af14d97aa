// Registration of the battlefield's component types and physics layers, before its templates
// are first loaded.
#pragma once

void RegisterBattleComponents();
