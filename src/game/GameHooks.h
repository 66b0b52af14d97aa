// The hooks by which a lower layer reaches a higher one (a chain's prop offer, a lock sign's
// slot offer, a damaged level's notice, the end of a level, what the screens ask the battle),
// set in one place at start-up and cleared in one place for tests.
#pragma once

// Once per engine, from the start-up component. The battle queries a test already answers
// are left as they are.
void InstallHooks();
// Every hook back to unset, so that no test inherits another's.
void ClearHooks();
