// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "OneLineEdit.h"

#include "OneLine.h"
#include "TypedKeys.h"

#include <QKeyEvent>
#include <QValidator>

#include <limits>

namespace zorvix {
namespace {

// Every edit of the box passes through here before it shows, so no way of
// putting text in is left out. It keeps the text it last let through: what
// the box held before the edit.
class OneLineValidator final : public QValidator {
public:
    OneLineValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int& pos) const override
    {
        const OneLineText fixed = oneLine(held_, input, pos, limit_);
        input = fixed.text;
        pos = int(fixed.cursor);
        held_ = input;
        return Acceptable;
    }

private:
    const int limit_;
    mutable QString held_;
};

} // namespace

OneLineEdit::OneLineEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent), limit_(maxLength > 0 ? maxLength : unlimited)
{
    // The validator cuts to the limit once line breaks have become blanks;
    // the line edit's own cut would count them first, and split pairs.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(limit_, this));
}

void OneLineEdit::keyPressEvent(QKeyEvent* event)
{
    // A character typed into a full box is refused here, as the line edit
    // itself would: cut by the validator, it would cost the undo history.
    if (typesText(*event) && text().size() - selectedText().size() + event->text().size() > limit_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zorvix
