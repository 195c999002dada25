// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "frmAbout.h"

#include "Centre.h"
#include "ClassicFont.h"
#include "CommandButton.h"
#include "Twips.h"
#include "Version.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace zorvix {
namespace {

frmAbout* loaded = nullptr;

constexpr Twips clientArea{0, 0, 5445, 3960};

struct AboutLabel {
    const char* name;
    const char* caption;
    Twips place;
};

// The upper part of the window is left empty, as designed.
constexpr AboutLabel aboutLabels[] = {
    {"Label3", "Version 1.0, Zorvix Launch", {840, 1920, 2055, 255}},
    {"Label2", "By Kestrel of Tarrowind", {840, 2160, 2295, 255}},
    {"Label1", "Visit", {840, 2400, 375, 255}},
    // The makers' site: it reads as a link, but nothing opens it.
    {"lblLink", "www.tarrowind.net", {1200, 2400, 2055, 255}},
};

// The notices, below the designed lines and left of OK, so every designed
// text keeps its place: the launcher's licence, then Qt's copyright notice,
// as the LGPL asks of a program that shows notices, each with where the
// licence texts are. Small print, so that both fit whole.
constexpr Twips noticesPlace{840, 2700, 2880, 1200};
constexpr qreal noticePoints = 7;
constexpr int noticeGap = 60;

QString launcherNotice()
{
    return QStringLiteral("Zorvix Launch is free software under the GNU GPL 2.0 or later: see %1")
        .arg(QDir::toNativeSeparators(licences::launcher));
}

QString qtNotice()
{
    return QStringLiteral("Qt %1 \u00A9 The Qt Company Ltd. and other contributors, used under the GNU LGPL 3.0: "
                          "see %2 and %3")
        .arg(QString::fromLatin1(qVersion()), QDir::toNativeSeparators(licences::lgpl),
             QDir::toNativeSeparators(licences::gpl));
}

} // namespace

frmAbout* frmAbout::showAbout()
{
    if (!loaded)
        loaded = new frmAbout;
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
    return loaded;
}

frmAbout* frmAbout::current() { return loaded; }

frmAbout::frmAbout()
{
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("About Zorvix Launch");
    // An ordinary window: resizable, with minimise and maximise buttons, in
    // the taskbar; nothing in it moves when it is resized.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(classicFont());
    resize(pixels(clientArea).size());
    buildControls();
    centreOnScreen(*this);
}

frmAbout::~frmAbout()
{
    if (loaded == this)
        loaded = nullptr;
}

void frmAbout::buildControls()
{
    for (const AboutLabel& design : aboutLabels) {
        auto* label = new QLabel(QString::fromUtf8(design.caption), this);
        label->setObjectName(design.name);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(pixels(design.place));
    }
    auto* lblLink = findChild<QLabel*>("lblLink");
    lblLink->setFont(classicFont(8.25, true));
    lblLink->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette blue = lblLink->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblLink->setPalette(blue);

    // Each notice as tall as its text in this face; the next one below it.
    const QRect room = pixels(noticesPlace);
    int top = room.top();
    const std::pair<const char*, QString> notices[] = {{"lblLicence", launcherNotice()}, {"lblQt", qtNotice()}};
    for (const auto& [name, text] : notices) {
        auto* notice = new QLabel(text, this);
        notice->setObjectName(name);
        notice->setTextFormat(Qt::PlainText);
        notice->setWordWrap(true);
        notice->setFont(classicFont(noticePoints));
        notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const int height = notice->heightForWidth(room.width());
        notice->setGeometry(room.left(), top, room.width(), height);
        top += height + pixels(noticeGap);
    }

    // Not the window's default button: Enter clicks it only because it has
    // the focus, as a focused button does; Escape does nothing.
    cmdOK_ = new CommandButton("&OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(pixels(Twips{3840, 3120, 1455, 375}));
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    cmdOK_->setFocus();
}


void frmAbout::cmdOK_Click() { close(); }

} // namespace zorvix
