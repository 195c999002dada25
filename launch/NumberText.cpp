// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "CommandLine.h"

#include <cstdint>

namespace zorvix {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Walks a text as a number is read: blanks never count, anywhere.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    QChar peek()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    void take() { ++pos_; }
    qsizetype position() const { return pos_; }
    void rewind(qsizetype pos) { pos_ = pos; }

    QString digits()
    {
        QString out;
        while (isDigit(peek())) {
            out += peek();
            take();
        }
        return out;
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

// Exponents this far out only add zeros nobody reads; stop counting there.
constexpr std::int64_t exponentCap = 1'000'000'000;

// An exponent that would pad the written number with more zeros than this is
// kept in E notation rather than spelled out.
constexpr std::int64_t paddingLimit = 32;

} // namespace

QString NumberText(const QString& text)
{
    Reader in(text);

    bool negative = false;
    if (in.peek() == u'+' || in.peek() == u'-') {
        negative = in.peek() == u'-';
        in.take();
    }
    const QString whole = in.digits();
    QString fraction;
    if (in.peek() == u'.') {
        in.take();
        fraction = in.digits();
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return QStringLiteral("0");

    std::int64_t exponent = 0;
    if (in.peek() == u'E' || in.peek() == u'e') {
        const qsizetype mark = in.position();
        in.take();
        bool negativeExponent = false;
        if (in.peek() == u'+' || in.peek() == u'-') {
            negativeExponent = in.peek() == u'-';
            in.take();
        }
        const QString digits = in.digits();
        if (digits.isEmpty()) {
            in.rewind(mark); // "1E" is the number 1 followed by a letter
        } else {
            for (QChar d : digits)
                exponent = std::min(exponentCap, exponent * 10 + (d.unicode() - u'0'));
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    // The value is significand x 10^scale, exactly as typed: no rounding.
    QString significand = whole + fraction;
    std::int64_t scale = exponent - fraction.size();
    const qsizetype typedDigits = significand.size();

    qsizetype first = 0;
    while (first < significand.size() && significand[first] == u'0')
        ++first;
    significand.remove(0, first);
    if (significand.isEmpty())
        return QStringLiteral("0");
    while (significand.endsWith(u'0')) {
        significand.chop(1);
        ++scale;
    }

    const std::int64_t digitCount = significand.size();
    const std::int64_t spelledOut = scale >= 0 ? digitCount + scale : std::max(digitCount, -scale) + 1;
    QString out = negative ? QStringLiteral("-") : QString();

    if (spelledOut > typedDigits + paddingLimit) {
        out += significand[0];
        if (digitCount > 1)
            out += u'.' + significand.mid(1);
        const std::int64_t power = scale + digitCount - 1;
        out += (power < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + QString::number(power < 0 ? -power : power);
    } else if (scale >= 0) {
        out += significand + QString(qsizetype(scale), u'0');
    } else if (-scale < digitCount) {
        const qsizetype point = digitCount + scale;
        out += significand.left(point) + u'.' + significand.mid(point);
    } else {
        out += QStringLiteral("0.") + QString(qsizetype(-scale - digitCount), u'0') + significand;
    }
    return out;
}

} // namespace zorvix
