// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The launch from the main window: a folder with the game, or without it.
#include "MainWindowFixture.h"

#include "GamePath.h"

#include <QLabel>
#include <QLineEdit>

inline const QStringList timeLimitAndMap{"+set", "game",       "zorvix", "+set", "timelimit", "20",
                                         "+set", "deathmatch", "1",      "+map", "arena"};

class Launching : public MainWindowTest {
protected:
    void chooseTimeLimitAndMap()
    {
        QTest::keyClicks(control("txtTimelimit"), "20");
        showTab(1);
        QTest::keyClicks(control("txtMap"), "arena");
    }

    QString lblThing() { return control<QLabel>("lblThing")->text(); }

    // Checks that the stand-in game got `tail` after the program, as each
    // platform hands a game its line.
    void expectTheGameGot(const QString& tail);
};

class MissingGame : public Launching {
protected:
    MissingGame() { gameName.clear(); }
};

// Checks that a report of a missing program ends in the system's own reason,
// as each platform words it.
void expectMissingProgramReason(const QString& text);

// The platform whose worked examples hold here: "linux" or "windows".
QString examplesPlatform();
