// The level model's scene-component singleton base, by its game name.
#pragma once

#include "engine/scene/SingletonMonoBehavior.h"

namespace Varnel {

template <class T>
using SingletonMonoBehavior = dg::SingletonMonoBehavior<T>;

}  // namespace Varnel
