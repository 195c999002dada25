// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Feeds the field reader its input in pieces of one size, as the load's
// chunked reads would cut it.
#include "MotdFields.h"

#include <algorithm>

inline zorvix::MotdFields readInPieces(QByteArrayView input, qsizetype limit, qsizetype piece)
{
    zorvix::MotdFieldReader reader(limit);
    for (qsizetype at = 0; at < input.size(); at += piece)
        if (!reader.feed(input.sliced(at, std::min(piece, input.size() - at))))
            break;
    return reader.finish();
}
