// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MainWindowFixture.h"

#include "ArialMetrics.h"
#include "CommandButton.h"
#include "DesignedTexts.h"
#include "OneLineEdit.h"
#include "OptionTable.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <iterator>
#include <map>
#include <vector>

using namespace zorvix;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const FrameControl& frameOf(Frame f)
{
    for (const FrameControl& fc : frameControls())
        if (fc.frame == f)
            return fc;
    throw std::logic_error("no such frame");
}

} // namespace

class MainWindowLayout : public MainWindowTest {
protected:
    // Where a control stands, in pixels, relative to the tab control or to
    // the frame that holds it, and on which tab.
    void expectPlaced(QWidget* w, int tab, Frame frame, const Twips& place)
    {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        QWidget* origin = window->tabStrip();
        if (frame != Frame::None) {
            origin = window->findChild<QGroupBox*>(qs(frameOf(frame).name));
            ASSERT_NE(origin, nullptr);
            EXPECT_TRUE(origin->isAncestorOf(w));
        }
        EXPECT_EQ(QRect(w->mapTo(origin, QPoint(0, 0)), w->size()), pixels(place));
        EXPECT_TRUE(window->tabStrip()->page(tab)->isAncestorOf(w)) << "on tab " << tab;
    }
};

TEST_F(MainWindowLayout, EveryOptionControlStandsWhereItsRowSays)
{
    for (const OptionControl& c : optionControls()) {
        QWidget* w = control(std::string(c.name).c_str());
        ASSERT_NE(w, nullptr);
        expectPlaced(w, c.tab, c.frame, c.place);
        EXPECT_EQ(w->toolTip(), qs(c.tooltip)) << c.name;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            EXPECT_EQ(b->text(), qs(c.caption)) << c.name;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            auto* oneLine = qobject_cast<OneLineEdit*>(edit);
            ASSERT_NE(oneLine, nullptr) << c.name << " takes line breaks";
            EXPECT_EQ(oneLine->limit(), c.maxLength ? c.maxLength : 32767) << c.name;
            EXPECT_EQ(edit->text(), qs(c.defaultText)) << c.name;
        }
    }
}

TEST_F(MainWindowLayout, EveryLabelAndFrameStandsWhereItsRowSays)
{
    for (const LabelControl& l : labelControls()) {
        auto* label = control<QLabel>(qPrintable(QStringLiteral("Label1(%1)").arg(l.index)));
        ASSERT_NE(label, nullptr);
        expectPlaced(label, l.tab, l.frame, l.place);
        EXPECT_EQ(label->text(), qs(l.caption));
        EXPECT_EQ(label->toolTip(), qs(l.tooltip));
    }
    for (const FrameControl& f : frameControls()) {
        auto* box = control<QGroupBox>(std::string(f.name).c_str());
        ASSERT_NE(box, nullptr);
        expectPlaced(box, f.tab, Frame::None, f.place);
        EXPECT_EQ(box->title(), qs(f.caption));
    }
}

TEST_F(MainWindowLayout, TheWindowsOwnControlsAndTabs)
{
    struct Fixed {
        const char* name;
        int tab; // -1: on the window itself
        Twips place;
        const char* caption;
    };
    const Fixed fixed[] = {
        {"cmdRestore", -1, {120, 5880, 2175, 375}, "&Restore Defaults"},
        {"cmdLaunch", -1, {2400, 5880, 2175, 375}, "Launch ZVX"},
        {"tabStrip", -1, {120, 0, 4455, 5775}, nullptr},
        {"lblThing", 3, {240, 780, 3975, 2535}, ""},
        {"cmdFindCFG", 4, {1680, 4560, 615, 255}, "Find"},
        {"lblConfig", 4, {480, 4920, 2655, 255}, ""},
        {"txtMOTD", 5, {120, 720, 4095, 4455}, nullptr},
        {"cmdSave", 5, {240, 5280, 3975, 375}, "&Save Changes"},
    };
    for (const Fixed& f : fixed) {
        QWidget* w = control(f.name);
        ASSERT_NE(w, nullptr);
        if (f.tab < 0)
            EXPECT_EQ(QRect(w->mapTo(window->centralWidget(), QPoint(0, 0)), w->size()), pixels(f.place)) << f.name;
        else
            expectPlaced(w, f.tab, Frame::None, f.place);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            EXPECT_EQ(b->text(), f.caption) << f.name;
        if (auto* l = qobject_cast<QLabel*>(w))
            EXPECT_EQ(l->text(), f.caption) << f.name;
    }
    EXPECT_TRUE(control<QLabel>("lblThing")->wordWrap());
    EXPECT_EQ(window->windowTitle(), "Zorvix Launch v0.1a");
    EXPECT_EQ(window->centralWidget()->size(), QSize(pixels(4635), pixels(6315)));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    auto* tabs = window->tabStrip();
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->currentIndex(), 0);

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            menus << (item->isSeparator() ? "-" : item->text() + " " + item->shortcut().toString());
    }
    EXPECT_EQ(menus, (QStringList{"&Zorvix", "&Restore Defaults Ctrl+R", "&Launch Zorvix Ctrl+L", "-", "E&xit Ctrl+X",
                                  "&Help", "&About "}));
}

// Each control's caption, tooltip, access key and limit as the player meets
// them on the window, against the designed texts rather than the table the
// window is built from.
TEST_F(MainWindowLayout, EveryControlShowsItsDesignedTexts)
{
    const auto keyOf = [](const QString& caption) {
        return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
    };
    std::vector<designed::Control> all(std::begin(designed::optionControls), std::end(designed::optionControls));
    all.insert(all.end(), std::begin(designed::labels), std::end(designed::labels));
    all.insert(all.end(), std::begin(designed::frames), std::end(designed::frames));
    all.insert(all.end(), std::begin(designed::buttons), std::end(designed::buttons));
    for (const designed::Control& d : all) {
        SCOPED_TRACE(d.name);
        QWidget* w = control(d.name);
        ASSERT_NE(w, nullptr);
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            caption = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            caption = label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            caption = frame->title();
        } else {
            // A text box or the list says what it is by the label beside it.
            auto* label = control<QLabel>(d.label);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->buddy(), w);
            caption = label->text();
        }
        EXPECT_EQ(caption, QString(d.caption));
        EXPECT_EQ(w->toolTip(), QString(d.tooltip));
        EXPECT_EQ(keyOf(caption), QString(d.accessKey));
        if (d.maxLength >= 0) {
            auto* box = qobject_cast<OneLineEdit*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->limit(), d.maxLength ? d.maxLength : OneLineEdit::unlimited);
        }
    }

    auto* tabs = window->tabStrip();
    ASSERT_EQ(tabs->count(), int(std::size(designed::tabs)));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->caption(i), QString(designed::tabs[i].caption));
        EXPECT_EQ(keyOf(tabs->caption(i)), QString(designed::tabs[i].accessKey));
    }

    QList<QAction*> items;
    for (QAction* menu : window->menuBar()->actions())
        items << menu << menu->menu()->actions();
    ASSERT_EQ(items.size(), qsizetype(std::size(designed::menus)));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const designed::MenuItem& d = designed::menus[i];
        SCOPED_TRACE(d.name);
        QAction* item = items[i];
        // A menu's title is its menu's; an item is named itself.
        EXPECT_EQ(item->menu() ? item->menu()->objectName() : item->objectName(), QString(d.name));
        EXPECT_EQ(item->isSeparator() ? QString("-") : item->text(), QString(d.caption));
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), QString(d.shortcut));
    }
    EXPECT_EQ(window->windowTitle(), QString(designed::mainWindowTitle));
}

// A few places as designed, written out here rather than read from the table
// the window is built from, so that a wrong row shows.
TEST_F(MainWindowLayout, AFewControlsStandWhereTheyWereDesigned)
{
    const struct {
        const char* name;
        int tab;
        Frame frame;
        Twips place;
    } designs[] = {
        {"chkDeath", 0, Frame::None, {240, 3720, 1695, 255}},
        {"chkStats", 0, Frame::None, {240, 3960, 1335, 255}},
        {"chkRealism", 0, Frame::None, {240, 4200, 975, 255}},
        {"txtCapLimit", 0, Frame::None, {1560, 960, 495, 285}},
        {"txtMap", 1, Frame::None, {1080, 780, 1455, 285}},
        {"txtDMFlags", 2, Frame::fraServer, {3000, 600, 855, 285}},
        {"Label1(23)", 2, Frame::fraServer, {2160, 600, 735, 255}},
        {"chkDl(3)", 2, Frame::fraDl, {480, 1200, 975, 255}},
        {"fraDl", 2, Frame::None, {120, 4080, 4095, 1575}},
        {"optHUD(2)", 4, Frame::None, {3000, 5280, 735, 255}},
    };
    for (const auto& d : designs)
        expectPlaced(control(d.name), d.tab, d.frame, d.place);
}

namespace {

// The controls a person sees on a tab: those placed on its page, and those
// placed in a frame on it; not the parts that make up a control.
std::vector<QWidget*> placedOn(QWidget* page)
{
    std::vector<QWidget*> placed;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        const bool inFrame = qobject_cast<QGroupBox*>(parent) && parent->parentWidget() == page;
        if ((parent == page || inFrame) && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            placed.push_back(w);
    }
    return placed;
}

std::string nameOf(const QWidget* w) { return w->objectName().toStdString(); }

} // namespace

// What no table can fake: each control within its tab's page area or its
// frame, and no two of them on top of each other.
TEST_F(MainWindowLayout, EveryControlLiesInsideItsTabOrFrameAndNoneCoversAnother)
{
    auto* tabs = window->tabStrip();
    const QRect pageArea(0, pixels(720), tabs->width(), tabs->height() - pixels(720));
    int looked = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        QWidget* page = tabs->page(tab);
        std::vector<QWidget*> placed = placedOn(page);
        looked += int(placed.size());
        EXPECT_FALSE(placed.empty());
        for (QWidget* w : placed) {
            const QRect onTabs(w->mapTo(tabs, QPoint(0, 0)), w->size());
            EXPECT_TRUE(pageArea.contains(onTabs)) << nameOf(w) << " at " << testing::PrintToString(onTabs);
            if (w->parentWidget() != page)
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                    << nameOf(w) << " leaves its frame " << nameOf(w->parentWidget());
        }
        // The design leaves neighbours touching by a pixel (a check box 255
        // twips high every 240); more than that is one drawn over another.
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                QWidget* a = placed[i];
                QWidget* b = placed[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue; // a frame and what it holds
                const QRect overlap = QRect(a->mapTo(page, QPoint(0, 0)), a->size())
                                          .intersected(QRect(b->mapTo(page, QPoint(0, 0)), b->size()));
                EXPECT_FALSE(overlap.width() > 1 && overlap.height() > 1)
                    << nameOf(a) << " and " << nameOf(b) << " share " << testing::PrintToString(overlap);
            }
        }
    }
    // Every placed control was looked at, not only a few.
    EXPECT_GE(looked, int(optionControls().size() + labelControls().size() + frameControls().size()));
}

// Alt and a letter must name one control. The keys that work on every tab
// (the tabs' own, the menus', Restore Defaults') are unique, and so are
// those of one tab's controls, among themselves and with Restore Defaults.
// ("&Save Changes" shares its S with the header "&Server Settings" by
// design: there the header's key makes that tab current.)
TEST_F(MainWindowLayout, AccessKeysAreUnique)
{
    const auto keyOf = [](const QString& caption) { return QKeySequence::mnemonic(caption).toString(); };
    auto* tabs = window->tabStrip();
    std::map<QString, QString> always; // key -> what has it
    const auto add = [&keyOf](std::map<QString, QString>& keys, const QString& caption, const QString& what) {
        const QString key = keyOf(caption);
        if (key.isEmpty())
            return;
        const auto [at, added] = keys.emplace(key, what);
        EXPECT_TRUE(added) << key.toStdString() << " is the key of both " << at->second.toStdString() << " and "
                           << what.toStdString();
    };
    for (int tab = 0; tab < tabs->count(); ++tab)
        add(always, tabs->caption(tab), "tab " + tabs->caption(tab));
    for (QAction* menu : window->menuBar()->actions())
        add(always, menu->text(), "menu " + menu->text());
    add(always, control<QAbstractButton>("cmdRestore")->text(), "cmdRestore");
    add(always, control<QAbstractButton>("cmdLaunch")->text(), "cmdLaunch");
    EXPECT_EQ(always.size(), std::size_t(tabs->count()) + window->menuBar()->actions().size() + 1);

    for (int tab = 0; tab < tabs->count(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        std::map<QString, QString> keys;
        add(keys, control<QAbstractButton>("cmdRestore")->text(), "cmdRestore");
        for (QWidget* w : placedOn(tabs->page(tab))) {
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                add(keys, button->text(), w->objectName());
            else if (auto* label = qobject_cast<QLabel*>(w))
                add(keys, label->text(), w->objectName());
            else if (auto* frame = qobject_cast<QGroupBox*>(w))
                add(keys, frame->title(), w->objectName());
        }
    }
}

// Every caption is whole where it is drawn, in the face that really draws it.
TEST_F(MainWindowLayout, NoCaptionIsCutOff)
{
    EXPECT_TRUE(arialMetrics(window->font())) << QFontInfo(window->font()).family().toStdString();
    int captions = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString caption;
        QRect room = w->contentsRect();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
            caption = label->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            caption = frame->title();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            caption = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = caption;
            const auto contents = qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                  : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_PushButtonContents;
            room = w->style()->subElementRect(contents, &option, w);
            // A command button draws its caption where it says, inside itself.
            if (auto* command = dynamic_cast<CommandButton*>(w)) {
                room = command->captionRect();
                EXPECT_TRUE(w->rect().contains(room)) << w->objectName().toStdString();
            }
        }
        if (caption.isEmpty())
            continue;
        ++captions;
        const QSize needed = w->fontMetrics().size(Qt::TextShowMnemonic, caption);
        EXPECT_LE(needed.width(), room.width()) << w->objectName().toStdString() << ": " << caption.toStdString();
        EXPECT_LE(needed.height(), room.height()) << w->objectName().toStdString() << ": " << caption.toStdString();
        // Never much smaller than designed, to make it fit.
        EXPECT_GE(w->font().pointSizeF(), 7.5) << w->objectName().toStdString();
    }
    // Every captioned control was looked at, not only a few.
    EXPECT_GE(captions, int(labelControls().size() + frameControls().size()) + 20);
}

TEST_F(MainWindowLayout, TheTeamListOffersThreeCountsAndNothingPicked)
{
    auto* teams = control<QComboBox>("cboTeams");
    ASSERT_NE(teams, nullptr);
    EXPECT_FALSE(teams->isEditable());
    EXPECT_EQ(teams->count(), 3);
    EXPECT_EQ(QStringList({teams->itemText(0), teams->itemText(1), teams->itemText(2)}), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(teams->currentIndex(), -1);
    EXPECT_EQ(teams->currentText(), "");
    for (const char* hud : {"optHUD(0)", "optHUD(1)", "optHUD(2)"})
        EXPECT_FALSE(control<QAbstractButton>(hud)->isChecked()) << hud;
}
