// Names of the player tasks.
#include "services/sign/TaskType.h"

std::string_view EnumName(TaskType type) { return type == TaskType::SignInDay ? "SignInDay" : "None"; }
