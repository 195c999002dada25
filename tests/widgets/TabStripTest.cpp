// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The two-row tab control: where its headers and pages stand, and how the
// mouse, the arrow keys and the access keys make a tab current.
#include "QtPrinters.h"
#include "TabStrip.h"
#include "Twips.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using zorvix::pixels;
using zorvix::TabStrip;

namespace {

const char* const captions[] = {"&Game Settings", "&Maps", "&Server Settings", "&Output", "&INI Settings", "MOT&D"};

} // namespace

// A window holding a tab strip of the main window's size with its six tabs;
// every page has a text box, the last one also a button that shares Alt+S
// with "&Server Settings".
class TabStripTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(pixels(4635), pixels(6315));
        strip = new TabStrip(window.get());
        strip->setGeometry(pixels(120), 0, pixels(4455), pixels(5775));
        for (const char* caption : captions) {
            QWidget* page = strip->addTab(caption);
            auto* box = new QLineEdit(page);
            box->setObjectName(QStringLiteral("box%1").arg(strip->count() - 1));
            box->setGeometry(pixels(240), pixels(780), pixels(1500), pixels(285));
            boxes.push_back(box);
        }
        save = new QPushButton("&Save Changes", strip->page(5));
        save->setGeometry(pixels(240), pixels(5280), pixels(3975), pixels(375));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Makes a tab current and puts the focus into its text box.
    void typeIn(int tab)
    {
        strip->setCurrentIndex(tab);
        boxes[tab]->setFocus();
        ASSERT_TRUE(boxes[tab]->hasFocus());
    }

    std::unique_ptr<QWidget> window;
    TabStrip* strip = nullptr;
    std::vector<QLineEdit*> boxes;
    QPushButton* save = nullptr;
};

TEST_F(TabStripTest, HeadersStandFourToARowAndPagesBeginAt720Twips)
{
    // 4455 twips are 297 pixels: headers of 74, 74, 74 and 75 pixels, rows
    // of 360 twips.
    struct Row {
        int index;
        QRect place;
    };
    const Row rows[] = {
        {0, {0, 0, 74, 24}},  {1, {74, 0, 74, 24}},  {2, {148, 0, 74, 24}},
        {3, {222, 0, 75, 24}}, {4, {0, 24, 74, 24}}, {5, {74, 24, 74, 24}},
    };
    ASSERT_EQ(strip->count(), 6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        ASSERT_NE(strip->header(row.index), nullptr);
        EXPECT_EQ(strip->header(row.index)->geometry(), row.place);
        EXPECT_EQ(strip->caption(row.index), captions[row.index]);
        EXPECT_TRUE(strip->header(row.index)->isVisible());
        // A page's controls are placed from the control's corner.
        EXPECT_EQ(strip->page(row.index)->geometry(), strip->rect());
    }
    EXPECT_EQ(strip->pageTop(), pixels(720));
    strip->setCurrentIndex(4);
    EXPECT_EQ(boxes[4]->mapTo(strip, QPoint(0, 0)), QPoint(pixels(240), pixels(780)));
    EXPECT_EQ(strip->page(6), nullptr);
    EXPECT_EQ(strip->header(-1), nullptr);
}

TEST_F(TabStripTest, TheFirstTabIsCurrentAndOnlyTheCurrentPageShows)
{
    EXPECT_EQ(strip->currentIndex(), 0);
    for (int tab : {0, 3, 5, 1}) {
        strip->setCurrentIndex(tab);
        for (int i = 0; i < strip->count(); ++i) {
            EXPECT_EQ(strip->page(i)->isVisible(), i == tab) << "page " << i << " with tab " << tab << " current";
            EXPECT_EQ(boxes[i]->isVisible(), i == tab);
        }
    }
}

TEST_F(TabStripTest, EveryCaptionFitsItsHeaderInOneFont)
{
    for (qreal points : {8.25, 10.0, 12.0}) {
        SCOPED_TRACE(points);
        QFont font = window->font();
        font.setPointSizeF(points);
        window->setFont(font);
        const QFont used = strip->header(0)->font();
        EXPECT_LE(used.pointSizeF(), points);
        for (int i = 0; i < strip->count(); ++i) {
            QWidget* header = strip->header(i);
            EXPECT_EQ(header->font(), used) << "header " << i;
            EXPECT_LT(header->fontMetrics().size(Qt::TextShowMnemonic, strip->caption(i)).width(), header->width())
                << "header " << i;
        }
    }
}

TEST_F(TabStripTest, TheCurrentHeaderLooksSelected)
{
    QWidget* header = strip->header(1);
    const QImage unselected = header->grab().toImage();
    strip->setCurrentIndex(1);
    const QImage selected = header->grab().toImage();
    EXPECT_NE(selected, unselected);
    strip->setCurrentIndex(0);
    EXPECT_EQ(header->grab().toImage(), unselected);
}

TEST_F(TabStripTest, CurrentChangedIsEmittedOnceForEachChange)
{
    QSignalSpy changed(strip, &TabStrip::currentChanged);
    strip->setCurrentIndex(3);
    strip->setCurrentIndex(3); // already current
    strip->setCurrentIndex(6); // no such tab
    strip->setCurrentIndex(-1);
    strip->setCurrentIndex(2);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toInt(), 3);
    EXPECT_EQ(changed[1][0].toInt(), 2);
    EXPECT_EQ(strip->currentIndex(), 2);
}

TEST_F(TabStripTest, AClickOnAHeaderMakesItsTabCurrent)
{
    for (int tab : {5, 2, 4, 0, 3, 1}) {
        SCOPED_TRACE(tab);
        QSignalSpy changed(strip, &TabStrip::currentChanged);
        QWidget* header = strip->header(tab);
        QTest::mouseClick(header, Qt::LeftButton, {}, header->rect().center());
        EXPECT_EQ(strip->currentIndex(), tab);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toInt(), tab);
        EXPECT_TRUE(strip->hasFocus());
    }
}

TEST_F(TabStripTest, ArrowKeysMoveBetweenTabsWhenTheTabsHaveTheFocus)
{
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_Right);
    QTest::keyClick(strip, Qt::Key_Right);
    EXPECT_EQ(strip->currentIndex(), 2);
    QTest::keyClick(strip, Qt::Key_Left);
    EXPECT_EQ(strip->currentIndex(), 1);
    QTest::keyClick(strip, Qt::Key_Left);
    QTest::keyClick(strip, Qt::Key_Left); // no tab before the first
    EXPECT_EQ(strip->currentIndex(), 0);
}

TEST_F(TabStripTest, AltAndTheAccessLetterMakeATabCurrentFromATextBox)
{
    struct Case {
        Qt::Key key;
        int from;
        int tab;
    };
    const Case cases[] = {
        {Qt::Key_G, 3, 0}, {Qt::Key_M, 0, 1}, {Qt::Key_S, 4, 2},
        {Qt::Key_O, 1, 3}, {Qt::Key_I, 5, 4}, {Qt::Key_D, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        typeIn(c.from);
        QSignalSpy changed(strip, &TabStrip::currentChanged);
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        EXPECT_EQ(strip->currentIndex(), c.tab);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toInt(), c.tab);
        EXPECT_EQ(boxes[c.from]->text(), "") << "the letter went into the text box";
        // The focus does not stay behind on the hidden page.
        EXPECT_TRUE(strip->hasFocus());
    }
}

TEST_F(TabStripTest, AltSReachesServerSettingsAndNotTheSaveButton)
{
    QSignalSpy clicked(save, &QPushButton::clicked);
    typeIn(5);
    ASSERT_TRUE(save->isVisible());
    QTest::keyClick(boxes[5], Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(strip->currentIndex(), 2);
    EXPECT_EQ(clicked.count(), 0);

    // From the button itself too.
    strip->setCurrentIndex(5);
    save->setFocus();
    QTest::keyClick(save, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(strip->currentIndex(), 2);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(TabStripTest, OtherKeysLeaveTheTabsAlone)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* typed; // what reaches the text box, where it matters
        const char* text = nullptr; // what the key carries, where it is not QTest's own
        int from = 1; // the tab whose text box has the focus
    };
    // AltGr types, on every tab's letter: Windows reports it as Ctrl and
    // Alt, X11 (ISO_Level3_Shift) as the group switch.
    constexpr Qt::KeyboardModifiers windowsAltGr = Qt::ControlModifier | Qt::AltModifier;
    constexpr Qt::KeyboardModifiers x11AltGr = Qt::GroupSwitchModifier;
    const Case cases[] = {
        {Qt::Key_G, Qt::NoModifier, "g"},     // typing, not an access key
        {Qt::Key_Q, Qt::AltModifier, nullptr}, // no tab has Q; the box may take it
        {Qt::Key_O, Qt::ControlModifier, ""}, // Ctrl is not Alt
        {Qt::Key_G, windowsAltGr, "]", "]"},
        {Qt::Key_M, windowsAltGr, "\u00b5", "\u00b5", 0},
        {Qt::Key_S, windowsAltGr, "\u00df", "\u00df"},
        {Qt::Key_O, windowsAltGr, "\u00f3", "\u00f3"},
        {Qt::Key_I, windowsAltGr, "\u00ed", "\u00ed"},
        {Qt::Key_D, windowsAltGr, "\u00f0", "\u00f0"},
        {Qt::Key_G, x11AltGr, "]", "]"},
        {Qt::Key_M, x11AltGr, "\u00b5", "\u00b5", 0},
        {Qt::Key_S, x11AltGr, "\u00df", "\u00df"},
        {Qt::Key_O, x11AltGr, "\u00f3", "\u00f3"},
        {Qt::Key_I, x11AltGr, "\u00ed", "\u00ed"},
        {Qt::Key_D, x11AltGr, "\u00f0", "\u00f0"},
    };
    for (const Case& c : cases) {
        // A key sequence has no name for the group switch.
        SCOPED_TRACE(c.modifiers == x11AltGr ? "AltGr on X11+" + QKeySequence(c.key).toString().toStdString()
                                             : QKeySequence(c.key | c.modifiers).toString().toStdString());
        typeIn(c.from);
        boxes[c.from]->clear();
        QSignalSpy changed(strip, &TabStrip::currentChanged);
        if (c.text)
            QTest::sendKeyEvent(QTest::Click, boxes[c.from], c.key, QString::fromUtf8(c.text), c.modifiers);
        else
            QTest::keyClick(boxes[c.from], c.key, c.modifiers);
        EXPECT_EQ(strip->currentIndex(), c.from);
        EXPECT_EQ(changed.count(), 0);
        if (c.typed)
            EXPECT_EQ(boxes[c.from]->text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(boxes[c.from]->hasFocus());
    }
}

TEST_F(TabStripTest, AccessKeysBelongToTheStripsOwnWindow)
{
    // A text box in another window keeps its Alt+O to itself.
    QWidget other;
    auto* box = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    box->setFocus();
    QSignalSpy changed(strip, &TabStrip::currentChanged);
    QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(strip->currentIndex(), 0);
}
