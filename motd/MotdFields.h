// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <limits>
#include <optional>

class QIODevice;

namespace zorvix {

// The message-of-the-day file read as fields, the way the mod has always
// read it: a field ends at a comma or a line end, blanks (spaces, tabs) in
// front of it are skipped, and a field that starts with a double quote holds
// commas. Works on bytes; the text's meaning is the caller's.
//
// Where editors and hand-typed files differ, the reader takes the reading a
// person would expect:
// - CR LF, a lone LF and a lone CR each end a line;
// - blanks at the end of an unquoted field are kept (so saved text comes
//   back as it was), and a double quote inside such a field is an ordinary
//   character;
// - text after a closing quote belongs to the same field, blanks between it
//   and the comma or line end excepted;
// - a quote never reaches past its line: left open, it runs to the line end;
// - blanks with nothing after them at the end of the file give no entry, but
//   a comma always promises one more.
struct MotdFields {
    QList<QByteArray> entries;
    // Stopped early with more to come: at the entry limit with at least one
    // more entry, or at the byte limit (readMotdFields from a device) with at
    // least one more byte.
    bool more = false;
    bool operator==(const MotdFields&) const = default;
};

// Reads fields fed in pieces of any size, stopping once `limit` entries are
// read and another one is certain, so a huge file is refused without reading
// it through.
class MotdFieldReader {
public:
    explicit MotdFieldReader(qsizetype limit) : limit_(limit) {}

    // Takes the next bytes; false once the reader wants no more.
    bool feed(QByteArrayView bytes);
    // The end of the input: the last field, if one is open, is an entry.
    MotdFields finish();

private:
    enum class State { BeforeField, Unquoted, Quoted, AfterQuote, AfterCr };

    bool startField();
    void endField();
    void endFieldAtComma();
    void endLine(char lineEnd);

    qsizetype limit_;
    State state_ = State::BeforeField;
    bool promised_ = false; // a comma has already counted the next field in
    bool stopped_ = false;
    QByteArray field_;
    QByteArray blanksAfterQuote_; // kept only if more text follows them
    MotdFields result_;
};

// The whole input at once.
MotdFields readMotdFields(QByteArrayView bytes, qsizetype limit);

// From a device opened for reading, in chunks, reading no more than
// `byteLimit` bytes and one; nothing on a read error.
std::optional<MotdFields> readMotdFields(QIODevice& device, qsizetype limit,
                                         qint64 byteLimit = std::numeric_limits<qint64>::max() - 1);

} // namespace zorvix
