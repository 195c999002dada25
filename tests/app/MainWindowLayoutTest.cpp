#include "MainWindowFixture.h"

#include "ArialMetrics.h"
#include "CommandButton.h"
#include "OneLineEdit.h"
#include "OptionTable.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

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
