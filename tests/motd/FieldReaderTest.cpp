// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "LoadCases.h"
#include "MotdFields.h"
#include "ReadInPieces.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace zorvix;

namespace zorvix {
// Googletest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of MotdFields.
void PrintTo(const MotdFields& f, std::ostream* os)
{
    *os << '{';
    // An entry is cut to 40 bytes, so that the one of 200000 bytes further down cannot flood a
    // failure's report.
    for (const QByteArray& e : f.entries)
        *os << '"' << e.left(40).toStdString() << (e.size() > 40 ? "...\" " : "\" ");
    *os << (f.more ? "and more}" : "}");
}
} // namespace zorvix

namespace {

MotdFields fields(std::initializer_list<const char*> entries, bool more)
{
    MotdFields f;
    for (const char* e : entries)
        f.entries << e;
    f.more = more;
    return f;
}

// Where reading stops: at the limit, and only if another entry is certain.
struct LimitCase {
    const char* name;
    QByteArray input;
    qsizetype limit;
    MotdFields expected;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ReadingToALimit : public testing::TestWithParam<LimitCase> {};

// In "a,b" the input ends with the second entry, so `more` is false. In "a,b," the second comma
// promises a third entry, so `more` is true although nothing follows it. Blanks alone, or an LF
// that completes a CR, promise nothing.
TEST_P(ReadingToALimit, StopsWhenAnotherEntryIsCertain)
{
    EXPECT_EQ(readMotdFields(GetParam().input, GetParam().limit), GetParam().expected);
}

MotdFields thousandLines()
{
    MotdFields f;
    const QList<QByteArray> lines = numberedLines(1000).split('\n');
    for (qsizetype i = 0; i < 1000; ++i)
        f.entries << lines[i].chopped(1);
    f.more = true;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ReadingToALimit,
    testing::Values(LimitCase{"nothing_under_limit_0", "", 0, fields({}, false)},
                    LimitCase{"blanks_under_limit_0", "  \t", 0, fields({}, false)},
                    LimitCase{"a_line_over_limit_0", "x", 0, fields({}, true)},
                    LimitCase{"an_empty_line_over_limit_0", "\r\n", 0, fields({}, true)},
                    LimitCase{"exactly_at_the_limit", "a,b", 2, fields({"a", "b"}, false)},
                    LimitCase{"lines_at_the_limit", "a\r\nb\r\n", 2, fields({"a", "b"}, false)},
                    LimitCase{"trailing_blanks_at_the_limit", "a\r\nb\r\n  ", 2, fields({"a", "b"}, false)},
                    LimitCase{"CR_at_the_limit_then_LF", "a\r\nb\r", 2, fields({"a", "b"}, false)},
                    LimitCase{"one_past_the_limit", "a,b,c", 2, fields({"a", "b"}, true)},
                    LimitCase{"a_comma_at_the_limit", "a,b,", 2, fields({"a", "b"}, true)},
                    LimitCase{"an_empty_line_past_the_limit", "a\r\nb\r\n\r\n", 2, fields({"a", "b"}, true)},
                    LimitCase{"a_quote_past_the_limit", "a\r\nb\r\n \"", 2, fields({"a", "b"}, true)},
                    LimitCase{"the_store_of_1000_full_with_more", numberedLines(1001), 1000, thousandLines()}),
    [](const auto& info) { return std::string(info.param.name); });

// The load reads in chunks, so a line end or a quote may be cut anywhere;
// pieces of every size must read as the whole.
class ReadingInPieces : public testing::TestWithParam<LoadCase> {};

// Once feed returns false the reader wants no more input, so the second part is held back, as a
// real load would do. A cut at 0 or at the full size feeds an empty part, which must not change
// the result.
MotdFields readCutAt(QByteArrayView input, qsizetype limit, qsizetype cut)
{
    MotdFieldReader reader(limit);
    if (reader.feed(input.first(cut)))
        reader.feed(input.sliced(cut));
    return reader.finish();
}

TEST_P(ReadingInPieces, ReadsAsTheWhole)
{
    const QByteArray& input = GetParam().file;
    // Limit 15 stops early in files such as the one of sixteen lines. Limit 1000 lets nearly all
    // of them be read to the end, but still stops in the line of 1200 commas.
    for (const qsizetype limit : {qsizetype(15), qsizetype(1000)}) {
        const MotdFields whole = readMotdFields(input, limit);
        for (qsizetype piece = 1; piece <= 9; ++piece)
            EXPECT_EQ(readInPieces(input, limit, piece), whole) << "in pieces of " << piece << ", limit " << limit;
        for (qsizetype cut = 0; cut <= input.size(); ++cut)
            EXPECT_EQ(readCutAt(input, limit, cut), whole) << "cut at " << cut << ", limit " << limit;
    }
}

// Each file is read again for every cut, so the work grows with the square of its size: 2000 bytes
// would mean 2001 cuts for each limit. The size bound keeps that small.
std::vector<LoadCase> filesOfLoadCases()
{
    std::vector<LoadCase> files;
    for (const LoadCase& c : loadCases())
        if (c.folder == Zorvix::WithFile && c.file.size() < 2000)
            files.push_back(c);
    return files;
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingInPieces, testing::ValuesIn(filesOfLoadCases()), [](const auto& info) {
    return testName(info.param.name);
});

// An endless stream of lines that counts what was taken from it.
class EndlessLines : public QIODevice {
public:
    // Also the position in the stream, from which readData works out the next byte.
    qint64 taken = 0;
    bool failAfter = false; // the device breaks after its first chunk
    // A random-access QIODevice reports a size of 0 unless it overrides size(), and would look
    // empty.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (failAfter && taken > 0)
            return -1;
        static const char line[] = "Frag them all\r\n";
        // The line has 15 bytes without its closing NUL, and counting from `taken` carries it on
        // across calls: after 20 bytes the next read starts at index 5, the "t" of "them".
        for (qint64 i = 0; i < maxSize; ++i)
            data[i] = line[(taken + i) % (sizeof line - 1)];
        taken += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(ReadingADevice, StopsEarlyOnAnEndlessFile)
{
    EndlessLines device;
    // Unbuffered, because QIODevice would otherwise read ahead into a buffer of its own, and
    // `taken` would count more than the reader asked for.
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const std::optional<MotdFields> f = readMotdFields(device, 15);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->more);
    EXPECT_EQ(f->entries.size(), 15);
    // Fifteen lines of 15 bytes are 225 bytes, and the next byte already makes a sixteenth entry
    // certain, so the first chunk has to be enough.
    EXPECT_LE(device.taken, 64 * 1024) << "read further than one chunk";
}

TEST(ReadingADevice, ReadErrorGivesNothing)
{
    EndlessLines device;
    // The first chunk holds thousands of good lines, yet the result must be empty: entries read
    // before an error are not passed off as the file.
    device.failAfter = true;
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // A limit the first chunk cannot reach, so the second read, which fails, is needed.
    EXPECT_FALSE(readMotdFields(device, 1000000));
}

TEST(ReadingADevice, StopsOneBytePastTheByteLimit)
{
    EndlessLines device;
    ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // The entry limit is out of reach here, so only the 100 bytes can end the reading. The 101st
    // byte is taken to learn that the file goes on, which is what sets `more`.
    const std::optional<MotdFields> f = readMotdFields(device, 1000000, 100);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->more);
    EXPECT_EQ(device.taken, 101);
}

TEST(ReadingADevice, LongEntryAcrossChunks)
{
    // Fourteen lines and the long one make exactly 15 entries. The long one spans more than three
    // stretches of 64 KiB, and the lone CR at the end must close it without promising a sixteenth.
    QByteArray bytes = numberedLines(14) + QByteArray(200000, 'x') + "\r";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const std::optional<MotdFields> f = readMotdFields(buffer, 15);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f, readMotdFields(bytes, 15));
    ASSERT_EQ(f->entries.size(), 15);
    EXPECT_EQ(f->entries.last(), QByteArray(200000, 'x'));
    EXPECT_FALSE(f->more);
}

} // namespace
