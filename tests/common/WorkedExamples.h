// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The worked examples of the command line, from the one table
// (tests/launch/worked-examples.json, WORKED_EXAMPLES) that the launch
// tests, the window tests and the Windows end-to-end scenarios read: what a
// person clicks and types from the defaults, and what follows the program.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

struct WorkedExample {
    QString options;
    QJsonArray steps;            // ["click", control] or ["type", control, text], in order
    std::optional<QString> line; // what follows the program; none: the map is missing
    std::optional<qsizetype> arguments; // the words after the program, where the table counts them
    std::optional<qsizetype> asks;      // the count the question before the launch gives
    QStringList platforms;       // where the example holds; empty: everywhere
};

inline void PrintTo(const WorkedExample& e, std::ostream* os) { *os << e.options.toStdString(); }

// Every example, {master} in a line replaced by `master`; with a platform
// ("linux", "windows"), only those that hold there. A table that cannot be
// read is one example that says so, and fails.
inline std::vector<WorkedExample> workedExamples(const QString& master, const QString& platform = {})
{
    QFile file(QStringLiteral(WORKED_EXAMPLES));
    if (!file.open(QIODevice::ReadOnly))
        return {{"the table " WORKED_EXAMPLES " could not be read", {}, {}, {}, {}, {}}};
    std::vector<WorkedExample> examples;
    for (const QJsonValue row : QJsonDocument::fromJson(file.readAll())["examples"].toArray()) {
        WorkedExample e{row["options"].toString(), row["steps"].toArray(), {}, {}, {}, {}};
        if (!row["line"].isNull())
            e.line = row["line"].toString().replace("{master}", master);
        if (row["arguments"].isDouble())
            e.arguments = row["arguments"].toInteger();
        if (row["asks"].isDouble())
            e.asks = row["asks"].toInteger();
        for (const QJsonValue p : row["platforms"].toArray())
            e.platforms << p.toString();
        if (platform.isEmpty() || e.platforms.isEmpty() || e.platforms.contains(platform))
            examples.push_back(e);
    }
    return examples;
}
