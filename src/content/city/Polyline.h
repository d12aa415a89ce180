#pragma once

#include "engine/core/Polyline.h"

namespace tarnhill::City {
using tarnhill::Polyline;
using tarnhill::RightOf;
}  // namespace tarnhill::City
