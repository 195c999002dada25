// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MemoryCeiling.h"

MemoryCeiling::MemoryCeiling(std::size_t) {}

MemoryCeiling::~MemoryCeiling() = default;
