// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The operators' field table in docs/OPERATORS.md says what each option holds
// at start and how many characters each box takes: the option table is what
// the window really does, so the document is held against it.
#include "OptionTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace zorvix;

namespace {

// One row of the table: its fields, and the parts of its "At start" and
// "At most" cells, which follow the fields in order (one part: for them all).
struct Row {
    QStringList fields;
    QStringList atStart;
    QStringList atMost;
};

QString cell(const QString& text) { return text.trimmed(); }

QStringList parts(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList result = text.split(QStringLiteral("; "));
    for (QString& part : result)
        part = part.trimmed();
    return result;
}

// The rows of the table under "What each field puts on the command line".
std::vector<Row> fieldTable(const QString& document)
{
    std::vector<Row> rows;
    const qsizetype section = document.indexOf(QStringLiteral("\n## What each field puts on the command line\n"));
    if (section < 0)
        return rows;
    const qsizetype next = document.indexOf(QStringLiteral("\n## "), section + 1);
    const QStringList lines = document.mid(section, next < 0 ? -1 : next - section).split('\n');
    for (const QString& line : lines) {
        if (!line.startsWith('|') || line.startsWith(QStringLiteral("|---")))
            continue;
        const QStringList cells = line.split('|');
        // "", Tab, Field, At start, At most, Puts on the command line, Order, "".
        if (cells.size() != 8 || cell(cells[2]) == QStringLiteral("Field"))
            continue;
        rows.push_back({cell(cells[2]).split(QStringLiteral(", ")), parts(cell(cells[3])), parts(cell(cells[4]))});
    }
    return rows;
}

// The name the table gives a control: its caption or its label's, as a
// screen reader says it, without the colons ("Team 1 Name").
QString fieldName(const OptionControl& c) { return QString::fromStdString(spokenCaption(c)).remove(':'); }

QString atStart(const OptionControl& c)
{
    switch (c.kind) {
    case ControlKind::TextBox:
        return c.defaultText.empty() ? QStringLiteral("empty")
                                     : '`' + QString::fromUtf8(c.defaultText.data(), qsizetype(c.defaultText.size())) + '`';
    case ControlKind::CheckBox:
        return c.defaultOn ? QStringLiteral("checked") : QStringLiteral("unchecked");
    case ControlKind::GameTypeButton:
        return c.defaultOn ? QStringLiteral("selected") : QStringLiteral("not selected");
    default:
        return {};
    }
}

QString atMost(const OptionControl& c) { return c.maxLength ? QString::number(c.maxLength) : QStringLiteral("–"); }

// The part of a cell for the index-th of count fields it speaks for.
std::optional<QString> partFor(const QStringList& cellParts, qsizetype index, qsizetype count)
{
    if (cellParts.size() == 1)
        return cellParts.front();
    if (cellParts.size() != count || index >= count)
        return std::nullopt;
    return cellParts[index];
}

} // namespace

TEST(OperatorsTable, SaysEachOptionsStartAndEachBoxsLimitAsTheWindowHasThem)
{
    QFile file(QStringLiteral(OPERATORS_DOCUMENT));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << OPERATORS_DOCUMENT << ": " << file.errorString().toStdString();
    const std::vector<Row> rows = fieldTable(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(rows.empty()) << "no field table under \"What each field puts on the command line\"";

    for (const OptionControl& c : optionControls()) {
        if (atStart(c).isEmpty())
            continue; // the team list and the HUD buttons: said in words only
        const QString name = fieldName(c);
        SCOPED_TRACE(std::string(c.name) + ", \"" + name.toStdString() + "\"");
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (r.fields.contains(name)) {
                EXPECT_EQ(row, nullptr) << "in two rows of the table";
                row = &r;
            }
        if (!row) {
            ADD_FAILURE() << "not in the operators' field table";
            continue;
        }
        const auto start = partFor(row->atStart, row->fields.indexOf(name), row->fields.size());
        ASSERT_TRUE(start) << "the \"At start\" cell has " << row->atStart.size() << " parts for "
                           << row->fields.size() << " fields";
        // A part may say more after its value ("unchecked, enabled only with ...").
        EXPECT_TRUE(*start == atStart(c) || start->startsWith(atStart(c) + ','))
            << "At start says \"" << start->toStdString() << "\"; the window has " << atStart(c).toStdString();
        if (c.kind != ControlKind::TextBox)
            continue;
        // "At most" speaks for the row's boxes alone, in their order.
        qsizetype boxes = 0;
        qsizetype index = -1;
        for (const QString& field : row->fields)
            for (const OptionControl& other : optionControls())
                if (other.kind == ControlKind::TextBox && fieldName(other) == field) {
                    if (&other == &c)
                        index = boxes;
                    ++boxes;
                }
        const auto most = partFor(row->atMost, index, boxes);
        ASSERT_TRUE(most) << "the \"At most\" cell has " << row->atMost.size() << " parts for " << boxes << " boxes";
        EXPECT_EQ(most->toStdString(), atMost(c).toStdString()) << "At most";
    }
}
