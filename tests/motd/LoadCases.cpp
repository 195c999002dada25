// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "LoadCases.h"

#include "TestFiles.h"
#include "QtPrinters.h"

#include <QStringList>

#include <cctype>

void zorvix::PrintTo(const MotdLoad& load, std::ostream* os)
{
    // Indexed by the value of MotdMessage, so the names must follow the enum's order, and a new
    // value needs a name here.
    static const char* const messages[] = {"None", "TooLarge", "NoFile"};
    *os << "{text ";
    ::PrintTo(load.text.size() > 200 ? load.text.left(200) + "..." : load.text, os);
    *os << " (" << load.text.size() << " characters), save " << (load.saveEnabled ? "enabled" : "disabled")
        << ", message " << messages[int(load.message)] << '}';
}

using zorvix::MotdLoad;
using zorvix::MotdMessage;

QByteArray numberedLines(int n, const char* lineEnd, bool closeLast)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        bytes += "Line " + QByteArray::number(i);
        if (i < n || closeLast)
            bytes += lineEnd;
    }
    return bytes;
}

// The text expected for numberedLines(n): lines joined by LF with none after the last, whether or
// not the file closed its last line.
QString numberedText(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    return lines.join(u'\n');
}

// Googletest takes only letters, digits and underscores in a parameter's name, and each name once.
// Names that differ only in punctuation, such as "a, b" and "a; b", would both become "a__b" and
// clash.
std::string testName(const char* name)
{
    std::string result;
    // isalnum is undefined for a negative char, hence the cast.
    for (const char* p = name; *p; ++p)
        result += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return result;
}

namespace {

// A file that loads can also be saved and brings no message. The two constants below are the
// opposite: empty text, and saving disabled.
MotdLoad shown(const QString& text) { return {text, true, MotdMessage::None}; }
const MotdLoad tooLarge{{}, false, MotdMessage::TooLarge};
const MotdLoad noFile{{}, false, MotdMessage::NoFile};

LoadCase file(const char* name, const QByteArray& bytes, const MotdLoad& expected)
{
    return {name, Zorvix::WithFile, bytes, expected};
}

// Each of the six commas splits its line in two, so ten lines make 6 * 2 + 4 = 16 entries, one
// more than the 15 that are shown. Without the last line there are 15, which the case of nine
// lines relies on.
QByteArray tenLinesSixWithAComma()
{
    QByteArray bytes;
    for (int i = 1; i <= 10; ++i)
        bytes += i <= 6 ? "Rule " + QByteArray::number(i) + ", read it\r\n" : "Line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Line i is filled with the i-th letter from "a", so lines put in the wrong order or run together
// show up. Each takes length + 2 bytes with its CR LF. Beyond 26 lines the filling would no longer
// be letters.
QByteArray longLines(int n, int length)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += QByteArray(length, char('a' + i)) + "\r\n";
    return bytes;
}

// Must use the same letters as longLines, whose expected text this is.
QString longText(int n, int length)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QString(length, QChar(u'a' + i));
    return lines.join(u'\n');
}

} // namespace

// The list is built at the first call and then kept, so the reference stays good for the rest of
// the run. The cases copy `tooLarge` and `noFile`, so the first call must come after those
// constants are initialised.
const std::vector<LoadCase>& loadCases()
{
    // The sizes sit right at the limits. A line of motdFileLimit - 2 characters and its CR LF fill
    // the limit exactly; one character more is too large. Fourteen lines and "Last," make 14 + 1 +
    // 1 = 16 entries, as the final comma promises an empty one. Bytes with a NUL inside need an
    // explicit length: "N\0L\x1Aend\r\n" counts 9, and its text without the line end 7. That
    // literal is split after \x1A because the "e" of "end" would otherwise be read as another hex
    // digit.
    static const std::vector<LoadCase> cases{
        // Where the file is not.
        {"folder zorvix missing", Zorvix::Missing, {}, noFile},
        {"motd.txt missing", Zorvix::WithoutFile, {}, noFile},

        // Sizes.
        file("zero bytes", "", shown("")),
        file("only CR LF", "\r\n", shown("")),
        file("one line", "Welcome to Zorvix!\r\n", shown("Welcome to Zorvix!")),
        file("fifteen lines", numberedLines(15), shown(numberedText(15))),
        file("fifteen lines, the last without line end", numberedLines(15, "\r\n", false), shown(numberedText(15))),
        file("sixteen lines", numberedLines(16), tooLarge),
        file("sixteen lines, the last without line end", numberedLines(16, "\r\n", false), tooLarge),
        file("fifteen lines and an empty one", numberedLines(15) + "\r\n", tooLarge),
        file("ten lines, six with a comma", tenLinesSixWithAComma(), tooLarge),
        file("nine lines, six with a comma", tenLinesSixWithAComma().first(tenLinesSixWithAComma().lastIndexOf("Line")),
             shown("Rule 1\nread it\nRule 2\nread it\nRule 3\nread it\nRule 4\nread it\nRule 5\nread it\nRule 6\n"
                   "read it\nLine 7\nLine 8\nLine 9")),
        file("fourteen lines and a comma at the end", numberedLines(14) + "Last,", tooLarge),
        file("more than 1000 entries", numberedLines(1001), tooLarge),
        file("more than 1000 entries on one line", QByteArray(1200, ','), tooLarge),
        file("fifteen lines of 100 characters kept whole", longLines(15, 100), shown(longText(15, 100))),
        file("a line as long as the size limit takes is kept whole", longLines(1, zorvix::motdFileLimit - 2),
             shown(longText(1, zorvix::motdFileLimit - 2))),
        file("one byte past the size limit", longLines(1, zorvix::motdFileLimit - 1), tooLarge),
        file("one byte past the size limit in few entries", numberedLines(3) + longLines(1, zorvix::motdFileLimit),
             tooLarge),
        {"a line of ten megabytes", Zorvix::WithLargeFile, "0123456789", tooLarge, 10 * 1000 * 1000},
        {"many lines of one hundred megabytes", Zorvix::WithLargeFile, "Frag them all\r\n", tooLarge,
         100 * 1000 * 1000},

        // The reader's rules.
        file("a comma splits a line, the blank after it goes", "Welcome, players\r\n", shown("Welcome\nplayers")),
        file("quoted fields keep their commas", "\"Welcome, players\"\r\n\"Frag, then chat\"\r\n",
             shown("Welcome, players\nFrag, then chat")),
        file("quoted field after a comma", "Hi, \"all, of you\"\r\n", shown("Hi\nall, of you")),
        file("leading blanks are skipped", "   Hello\r\n  World\r\n", shown("Hello\nWorld")),
        file("an empty line is an empty entry", "a\r\n\r\nb\r\n", shown("a\n\nb")),
        file("a line of blanks is an empty entry", "a\r\n   \r\nb\r\n", shown("a\n\nb")),
        file("two commas give an empty entry", "a,,b\r\n", shown("a\n\nb")),
        file("an empty quoted field", "a\r\n\"\"\r\nb\r\n", shown("a\n\nb")),
        file("a comma at the end of the file promises one more entry", "a,", shown("a\n")),

        // What a person editing the file by hand expects.
        file("tabs before a field are skipped like blanks", "\tHello\r\n \t World\r\n", shown("Hello\nWorld")),
        file("blanks at the end of a field are kept", "Hello   \r\nWorld\t\r\n", shown("Hello   \nWorld\t")),
        file("a quote inside an unquoted field is a character", "He said \"go\" twice\r\n",
             shown("He said \"go\" twice")),
        file("text after a closing quote stays in the field", "\"Welcome, all\" to Zorvix\r\n",
             shown("Welcome, all to Zorvix")),
        file("blanks after a closing quote are dropped", "\"Hi \"  ,  \"there\" \t\r\n", shown("Hi \nthere")),
        file("an unclosed quote ends at its line end", "\"Hello, all\r\nNext, line\r\n", shown("Hello, all\nNext\nline")),
        file("an unclosed quote at the end of the file", "\"Hello, all", shown("Hello, all")),
        file("a lone LF ends a line", "Line 1\nLine 2\n", shown("Line 1\nLine 2")),
        file("a lone CR ends a line", "Line 1\rLine 2\r", shown("Line 1\nLine 2")),
        file("LF CR is two line ends", "a\n\rb", shown("a\n\nb")),
        file("CR CR LF is two line ends", "a\r\r\nb", shown("a\n\nb")),
        file("blanks at the very end of the file give no entry", "a\r\n  \t ", shown("a")),
        file("only blanks", "   ", shown("")),
        file("blanks at the end after a comma give an empty entry", "a,  ", shown("a\n")),
        file("bytes 0x00 and 0x1A are characters", QByteArray("N\0L\x1A" "end\r\n", 9),
             shown(QString::fromLatin1("N\0L\x1A" "end", 7))),
        file("NUL at the end of a line and of the file", withNul("end\0\r\nlast\0"), shown(withNul(u"end\0\nlast\0"))),
        file("NUL alone on a line", withNul("a\r\n\0\r\nb\r\n"), shown(withNul(u"a\n\0\nb"))),
        file("only NUL", withNul("\0"), shown(withNul(u"\0"))),
        file("upper 128 codes are characters", "\x80\xA0\xE9\xFF\r\n", shown(eightBitText("\x80\xA0\xE9\xFF"))),
    };
    return cases;
}
