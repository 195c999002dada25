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

// Qt's copyright notice among the window's notices, with where the licence
// texts are, as the LGPL asks of a program that shows notices; below the
// designed lines, left of OK, so every designed text keeps its place.
constexpr Twips qtNoticePlace{840, 2700, 2880, 1140};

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

    auto* lblQt = new QLabel(qtNotice(), this);
    lblQt->setObjectName("lblQt");
    lblQt->setTextFormat(Qt::PlainText);
    lblQt->setWordWrap(true);
    lblQt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQt->setGeometry(pixels(qtNoticePlace));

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
