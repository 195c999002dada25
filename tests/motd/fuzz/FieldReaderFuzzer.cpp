// libFuzzer target for the message-of-the-day field reader. Besides memory
// and undefined-behaviour errors it looks for disagreements: the reader must
// give the same entries however its input is cut, and a limit must only cut
// the entries short, never change them.
#include "MotdFields.h"
#include "ReadInPieces.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace zorvix;

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const MotdFields all = readMotdFields(input, std::numeric_limits<qsizetype>::max());
    require(!all.more);

    qsizetype bytes = 0;
    bool quoted = input.contains('"');
    for (const QByteArray& entry : all.entries) {
        require(!entry.contains('\r') && !entry.contains('\n'));
        require(quoted || !entry.contains(','));
        bytes += entry.size();
    }
    require(bytes <= input.size());

    // The cuts and the limit come from the input itself, so that the fuzzer
    // explores them along with the bytes.
    const size_t hash = qHash(input);
    const qsizetype piece = 1 + qsizetype(hash % 13);
    require(readInPieces(input, std::numeric_limits<qsizetype>::max(), piece) == all);

    const qsizetype limit = qsizetype((hash >> 8) % 20);
    const MotdFields limited = readMotdFields(input, limit);
    require(limited.more == (all.entries.size() > limit));
    require(limited.entries == all.entries.first(std::min(limit, all.entries.size())));
    require(readInPieces(input, limit, piece) == limited);
    return 0;
}
