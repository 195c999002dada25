// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MotdEdit.h"

#include "TypedKeys.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace zorvix {

MotdEdit::MotdEdit(int maxLength, QWidget* parent) : QPlainTextEdit(parent), maxLength_(maxLength)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

qsizetype MotdEdit::fileLength(const QString& text)
{
    return text.size() + text.count(u'\n') + text.count(QChar::ParagraphSeparator);
}

QString MotdEdit::fileText() const
{
    // Not toPlainText(), which makes U+00A0 (byte 0xA0, Quake II's highlighted
    // blank) a blank. In the raw text only the separators are line breaks.
    QString text = document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

QString MotdEdit::fitting(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept = fileLength(toPlainText()) - fileLength(cursor.selection().toPlainText());
    qsizetype room = maxLength_ - kept;
    qsizetype n = 0;
    while (n < text.size()) {
        const qsizetype cost = text[n] == u'\n' ? 2 : 1;
        if (cost > room)
            break;
        room -= cost;
        ++n;
    }
    // Never half a character: a pair of surrogates stays whole or goes.
    if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate() && text[n].isLowSurrogate())
        --n;
    return text.left(n);
}

void MotdEdit::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // AltGr (Ctrl and Alt on Windows) types, and counts, like any other key.
    const bool inserts = lineBreak ? !isCommandKey(*event) : typesText(*event);
    if (inserts && fitting(typed).size() < typed.size()) {
        event->accept(); // full: the key is swallowed, as a full text box does
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MotdEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    insertPlainText(fitting(text));
}

void MotdEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty()) {
        const QString fits = fitting(event->commitString());
        if (fits.size() != event->commitString().size()) {
            QInputMethodEvent trimmed(event->preeditString(), event->attributes());
            trimmed.setCommitString(fits, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&trimmed);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

} // namespace zorvix
