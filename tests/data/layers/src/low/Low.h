#pragma once
// A low part that reaches up to a part above it without naming it.

#include "side/Side.h"
