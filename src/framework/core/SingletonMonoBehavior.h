// The game's scene-component singleton base, by its game name.
#pragma once

#include "engine/scene/SingletonMonoBehavior.h"

template <class T>
using SingletonMonoBehavior = dg::SingletonMonoBehavior<T>;
