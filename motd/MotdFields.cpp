// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MotdFields.h"

#include <QIODevice>

#include <algorithm>

namespace zorvix {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first of three bytes in [p, end), or end. Fields are mostly long runs
// of plain text, so they are taken a run at a time rather than byte by byte.
const char* findAny(const char* p, const char* end, char a, char b, char c)
{
    while (p != end && *p != a && *p != b && *p != c)
        ++p;
    return p;
}

} // namespace

bool MotdFieldReader::startField()
{
    if (promised_) {
        promised_ = false;
        return true;
    }
    if (result_.entries.size() >= limit_) {
        result_.more = true;
        stopped_ = true;
        return false;
    }
    return true;
}

void MotdFieldReader::endField()
{
    result_.entries.append(std::move(field_));
    field_ = QByteArray();
    blanksAfterQuote_.clear();
}

void MotdFieldReader::endFieldAtComma()
{
    endField();
    state_ = State::BeforeField;
    // Whatever follows a comma, even the end of the file, is one more field.
    promised_ = true;
    if (result_.entries.size() >= limit_) {
        result_.more = true;
        stopped_ = true;
    }
}

void MotdFieldReader::endLine(char lineEnd)
{
    endField();
    state_ = lineEnd == '\r' ? State::AfterCr : State::BeforeField;
}

bool MotdFieldReader::feed(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p != end && !stopped_) {
        switch (state_) {
        case State::AfterCr:
            // CR LF is one line end; a CR on its own is one too.
            state_ = State::BeforeField;
            if (*p == '\n')
                ++p;
            break;

        case State::BeforeField: {
            const char c = *p;
            if (isBlank(c)) {
                ++p;
                break;
            }
            if (!startField())
                break;
            ++p;
            if (c == '"')
                state_ = State::Quoted;
            else if (c == ',')
                endFieldAtComma();
            else if (c == '\r' || c == '\n')
                endLine(c);
            else {
                field_.append(c);
                state_ = State::Unquoted;
            }
            break;
        }

        case State::Unquoted: {
            const char* stop = findAny(p, end, ',', '\r', '\n');
            field_.append(p, stop - p);
            p = stop;
            if (p == end)
                break;
            const char c = *p++;
            if (c == ',')
                endFieldAtComma();
            else
                endLine(c);
            break;
        }

        case State::Quoted: {
            const char* stop = findAny(p, end, '"', '\r', '\n');
            field_.append(p, stop - p);
            p = stop;
            if (p == end)
                break;
            const char c = *p++;
            if (c == '"')
                state_ = State::AfterQuote;
            else
                endLine(c); // left open: the line end closes it
            break;
        }

        case State::AfterQuote: {
            const char* stop = findAny(p, end, ',', '\r', '\n');
            const char* lastText = stop;
            for (const char* q = p; q != stop; ++q)
                if (!isBlank(*q))
                    lastText = q;
            if (lastText == stop) {
                blanksAfterQuote_.append(p, stop - p);
            } else {
                field_.append(blanksAfterQuote_);
                field_.append(p, lastText + 1 - p);
                blanksAfterQuote_ = QByteArray(lastText + 1, stop - (lastText + 1));
            }
            p = stop;
            if (p == end)
                break;
            const char c = *p++;
            if (c == ',')
                endFieldAtComma();
            else
                endLine(c);
            break;
        }
        }
    }
    return !stopped_;
}

MotdFields MotdFieldReader::finish()
{
    if (!stopped_) {
        switch (state_) {
        case State::Unquoted:
        case State::Quoted:
        case State::AfterQuote:
            // A last line without a line end reads as if it had one.
            endField();
            break;
        case State::BeforeField:
            if (promised_)
                endField();
            break;
        case State::AfterCr:
            break;
        }
        stopped_ = true;
    }
    return std::move(result_);
}

MotdFields readMotdFields(QByteArrayView bytes, qsizetype limit)
{
    MotdFieldReader reader(limit);
    reader.feed(bytes);
    return reader.finish();
}

std::optional<MotdFields> readMotdFields(QIODevice& device, qsizetype limit, qint64 byteLimit)
{
    MotdFieldReader reader(limit);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    // One byte past the limit tells that there is more.
    for (qint64 left = byteLimit + 1;;) {
        const qint64 got = device.read(chunk.data(), std::min<qint64>(chunk.size(), left));
        if (got < 0)
            return std::nullopt;
        left -= got;
        if (left == 0) {
            MotdFields fields = reader.finish();
            fields.more = true;
            return fields;
        }
        if (got == 0 || !reader.feed(QByteArrayView(chunk.constData(), got)))
            break;
    }
    return reader.finish();
}

} // namespace zorvix
