// The library headers that nearly every test needs, compiled once.
#pragma once

#include "engine/precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
