#include "MemoryCeiling.h"

MemoryCeiling::MemoryCeiling(std::size_t) {}

MemoryCeiling::~MemoryCeiling() = default;
