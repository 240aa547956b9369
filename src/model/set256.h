#pragma once

#include <bitset>

// A set of small numbers (partitions, keys, event groups): members 0..255.
using TSet256 = std::bitset<256>;
