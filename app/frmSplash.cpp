// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "frmSplash.h"

#include "Centre.h"
#include "ClassicFont.h"
#include "RestOfClick.h"
#include "Twips.h"
#include "Version.h"
#include "WindowSystemWarmUp.h"

#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <string_view>

// The picture is a resource of this static library; naming it here keeps the
// linker from leaving it out of the program.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace zorvix {
namespace {

constexpr Twips clientArea{0, 0, 7380, 3855};
constexpr Twips frame1Place{30, 0, 7305, 3795};
constexpr Twips imgLogoPlace{360, 795, 1815, 2385};
constexpr int handOverAfterMs = 5000;

struct SplashLabel {
    const char* name;
    const char* text;
    Twips place; // on Frame1
    qreal points;
    bool bold;
    bool sizesToText;
    bool rightAligned;
};

// Every label is in "Arial".
constexpr SplashLabel splashLabels[] = {
    {"lblCompanyProduct", "Tarrowind's", {2280, 705, 2835, 435}, 18, true, true, false},
    {"lblProductName", "Zorvix Launch", {2400, 1140, 4605, 765}, 32.25, true, true, false},
    {"lblPlatform", "Windows 95/98/NT", {4080, 2340, 2775, 360}, 15.75, true, true, true},
    {"lblVersion", "Version", {5970, 2700, 885, 285}, 12, true, true, true},
    {"lblCopyright", "Copyright (C) 1999 Tarrowind", {4320, 3000, 2655, 255}, 8.25, false, false, false},
    {"lblWarning",
     "Tarrowind is in no way responsible for the use of this product or any damages resulting from the use of it.",
     {120, 3480, 7095, 195}, 6.75, false, false, false},
};

// Sized to its text, a label keeps its aligned edge, so the platform and
// version lines stay flush.
void placeLabel(QLabel* label, const SplashLabel& design)
{
    const QRect place = pixels(design.place);
    if (!design.sizesToText) {
        label->setGeometry(place);
        return;
    }
    label->adjustSize();
    const int left = design.rightAligned ? place.left() + place.width() - label->width() : place.left();
    label->move(left, place.top());
}

constexpr const SplashLabel& versionDesign = splashLabels[3];
static_assert(std::string_view(versionDesign.name) == "lblVersion");

bool isLeftClick(QEvent* event, const QWidget* on)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Released where it was pressed, as a click is.
    return mouse->button() == Qt::LeftButton && on->rect().contains(mouse->position().toPoint());
}

} // namespace

frmSplash::frmSplash(std::function<void()> showMainWindow) : showMainWindow_(std::move(showMainWindow))
{
    initResources();
    setObjectName("frmSplash");
    // No title bar and no taskbar entry: a tool window without a frame of the
    // window manager's, drawing the raised border of a fixed dialog itself.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setGeometry(QRect(contentsRect().topLeft(), pixels(clientArea).size()));
    setFixedSize(client_->size() + QSize(2 * frameWidth(), 2 * frameWidth()));
    buildControls();
    // Without a title bar the window would have no name for screen readers;
    // it takes the product name it shows, and its labels carry the rest.
    setAccessibleName(findChild<QLabel*>("lblProductName")->text());

    tmrTimer_ = new QTimer(this);
    tmrTimer_->setObjectName("tmrTimer");
    tmrTimer_->setSingleShot(true);
    tmrTimer_->setInterval(handOverAfterMs);
    connect(tmrTimer_, &QTimer::timeout, this, &frmSplash::tmrTimer_Timer);

    Form_Load();
    centreOnScreen(*this);
    // While the player reads, what the main window's opening would wait for.
    warmUpWindowSystem(*this);
}

void frmSplash::buildControls()
{
    Frame1_ = new QFrame(client_);
    Frame1_->setObjectName("Frame1");
    Frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken); // an etched line, as a frame without caption
    Frame1_->setGeometry(pixels(frame1Place));
    Frame1_->installEventFilter(this);

    imgLogo_ = new QLabel(Frame1_);
    imgLogo_->setObjectName("imgLogo");
    imgLogo_->setGeometry(pixels(imgLogoPlace));
    imgLogo_->setPixmap(QPixmap(":/zorvix.ico"));
    imgLogo_->setScaledContents(true);
    imgLogo_->installEventFilter(this);

    for (const SplashLabel& design : splashLabels) {
        auto* label = new QLabel(QString::fromUtf8(design.text), Frame1_);
        label->setObjectName(design.name);
        label->setFont(arialFont(design.points, design.bold));
        label->setAlignment((design.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        placeLabel(label, design);
        label->installEventFilter(this);
        if (&design == &versionDesign)
            lblVersion_ = label;
    }
    client_->installEventFilter(this);
}


bool frmSplash::producesCharacter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // On Windows Ctrl with a letter, or with [ \ ] Enter and Backspace,
    // types a control character, and a character key is what hands over.
    if (held == Qt::ControlModifier)
        return (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) || key.key() == Qt::Key_BracketLeft ||
               key.key() == Qt::Key_Backslash || key.key() == Qt::Key_BracketRight || key.key() == Qt::Key_Return ||
               key.key() == Qt::Key_Enter || key.key() == Qt::Key_Backspace;
    // Ctrl and Alt together are AltGr on Windows, which types characters.
    if (held && held != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
        return true; // Windows delivers these as characters too
    default:
        break;
    }
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: the window's handler sees every key first.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress)
        notePress(*static_cast<QMouseEvent*>(event));
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isLeftClick(event, widget))
        return false;
    if (widget == client_)
        Form_Click();
    else if (widget == Frame1_)
        Frame1_Click();
    else if (widget == imgLogo_)
        imgLogo_Click();
    else
        Frame1_Click(); // a label's click is the frame's
    return true;
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (producesCharacter(*event))
        Form_KeyPress();
    event->accept();
}

void frmSplash::mousePressEvent(QMouseEvent* event) { notePress(*event); }

void frmSplash::notePress(const QMouseEvent& press)
{
    if (press.button() != Qt::LeftButton)
        return;
    pressedAt_ = press.timestamp();
    pressedWhere_ = press.globalPosition();
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    // The border around the client area is the window's too.
    if (isLeftClick(event, this))
        Form_Click();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // Only the hand-over closes the splash; closed by the window manager
    // (Alt+F4) it would leave the program running with no window at all.
    if (!handedOver_ && event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void frmSplash::Form_Load()
{
    lblVersion_->setText(QStringLiteral("Version %1.%2").arg(version::major).arg(version::minor));
    placeLabel(lblVersion_, versionDesign);
    tmrTimer_->start();
}

void frmSplash::Form_KeyPress() { handOver(); }

void frmSplash::Form_Click() { handOver(By::Click); }

void frmSplash::Frame1_Click() { handOver(By::Click); }

void frmSplash::tmrTimer_Timer() { handOver(); }

void frmSplash::handOver(By by)
{
    if (handedOver_)
        return;
    handedOver_ = true;
    tmrTimer_->stop();
    // The main window opens under the pointer: a double-click's second click
    // would land on it.
    if (by == By::Click)
        ignoreRestOfClick(pressedAt_, pressedWhere_, Qt::LeftButton);
    // Until the main window shows, a message box closing must not end the
    // program as the last window would.
    const QEventLoopLocker keepRunning;
    close();
    deleteLater();
    const auto showMainWindow = showMainWindow_;
    if (showMainWindow)
        showMainWindow();
}

} // namespace zorvix
