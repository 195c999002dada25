// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one empty main window of the launcher's size and does nothing else. With
// --text the window shows one line of text, which is what the first text on
// the screen costs: the font configuration is read and a font loaded.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty Window");
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        window.setCentralWidget(new QLabel("Zorvix Launch"));
    window.resize(309, 440);
    window.show();
    return app.exec();
}
