// What nearly every file includes, compiled once. No file may rely on it: the release builds do
// without.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/win32/win32.h"
