// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Building the main window's controls from the option tables, and showing
// the option record on them.
#include "frmMain.h"

#include "ClassicFont.h"
#include "ClassicFrame.h"
#include "CommandButton.h"
#include "MotdEdit.h"
#include "OneLineEdit.h"
#include "PlainTextLabel.h"
#include "TabStrip.h"
#include "Twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace zorvix {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

template <typename W>
W* placed(W* widget, const char* name, const Twips& place)
{
    widget->setObjectName(name);
    widget->setGeometry(pixels(place));
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const Twips& place)
{
    return placed(new CommandButton(caption, parent), name, place);
}

} // namespace

void frmMain::buildMenus()
{
    QMenu* mnuZVX = menuBar()->addMenu("&Zorvix");
    mnuZVX->setObjectName("mnuZVX");
    const auto item = [this](QMenu* menu, const char* name, const char* caption, QKeySequence keys, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        // A held key repeats, but it is one press: one launch, one restore,
        // one exit question.
        action->setAutoRepeat(false);
        connect(action, &QAction::triggered, this, handler);
    };
    item(mnuZVX, "mnuZVXRestore", "&Restore Defaults", QKeySequence("Ctrl+R"), &frmMain::mnuZVXRestore_Click);
    item(mnuZVX, "mnuZVXLaunch", "&Launch Zorvix", QKeySequence("Ctrl+L"), &frmMain::mnuZVXLaunch_Click);
    mnuZVX->addSeparator()->setObjectName("mnuZVXSeperator");
    item(mnuZVX, "mnuZVXExit", "E&xit", QKeySequence("Ctrl+X"), &frmMain::mnuZVXExit_Click);

    QMenu* mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    item(mnuHelp, "mnuHelpAbout", "&About", QKeySequence(), &frmMain::mnuHelpAbout_Click);
}

void frmMain::buildTabs()
{
    tabStrip_ = placed(new TabStrip(centralWidget()), "tabStrip", {120, 0, 4455, 5775});
    for (const char* caption : {"&Game Settings", "&Maps", "&Server Settings", "&Output", "&INI Settings", "MOT&D"})
        tabStrip_->addTab(caption);
}

void frmMain::buildPageControls()
{
    lblThing_ = placed(new PlainTextLabel(tabStrip_->page(3)), "lblThing", {240, 780, 3975, 2535});
    lblThing_->setWordWrap(true);
    lblThing_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QWidget* ini = tabStrip_->page(4);
    connect(button(ini, "cmdFindCFG", "Find", {1680, 4560, 615, 255}), &QPushButton::clicked, this,
            &frmMain::cmdFindCFG_Click);
    lblConfig_ = placed(new PlainTextLabel(ini), "lblConfig", {480, 4920, 2655, 255});

    QWidget* motd = tabStrip_->page(5);
    txtMOTD_ = placed(new MotdEdit(256, motd), "txtMOTD", {120, 720, 4095, 4455});
    txtMOTD_->installEventFilter(this);
    txtMOTD_->setAccessibleName("Message of the day");
    cmdSave_ = button(motd, "cmdSave", "&Save Changes", {240, 5280, 3975, 375});
    connect(cmdSave_, &QPushButton::clicked, this, &frmMain::cmdSave_Click);

}

void frmMain::buildButtons()
{
    QWidget* client = centralWidget();
    connect(button(client, "cmdRestore", "&Restore Defaults", {120, 5880, 2175, 375}), &QPushButton::clicked, this,
            &frmMain::cmdRestore_Click);
    connect(button(client, "cmdLaunch", "Launch ZVX", {2400, 5880, 2175, 375}), &QPushButton::clicked, this,
            &frmMain::cmdLaunch_Click);
}

QWidget* frmMain::containerFor(int tab, Frame frame) const
{
    if (frame == Frame::None)
        return tabStrip_->page(tab);
    return frames_[std::size_t(frame)];
}

void frmMain::buildLabelsAndFrames()
{
    for (const FrameControl& f : frameControls())
        frames_[std::size_t(f.frame)] =
            placed(new ClassicFrame(qs(f.caption), tabStrip_->page(f.tab)), f.name.data(), f.place);
    for (const LabelControl& l : labelControls()) {
        auto* label = new QLabel(qs(l.caption), containerFor(l.tab, l.frame));
        placed(label, qPrintable(QStringLiteral("Label1(%1)").arg(l.index)), l.place);
        label->setToolTip(qs(l.tooltip));
        fitCaption(*label);
        Label1_[std::size_t(l.index)] = label;
    }
}

void frmMain::buildOptionControls()
{
    optGType_ = new QButtonGroup(this);
    optHUD_ = new QButtonGroup(this);

    for (const OptionControl& c : optionControls()) {
        QWidget* parent = containerFor(c.tab, c.frame);
        const std::string name(c.name);
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::GameTypeButton:
        case ControlKind::HudButton: {
            const bool gameType = c.kind == ControlKind::GameTypeButton;
            auto* b = new QRadioButton(qs(c.caption), parent);
            (gameType ? optGType_ : optHUD_)->addButton(b, c.index);
            connect(b, &QRadioButton::clicked, this, [this, &c, gameType] {
                if (gameType)
                    rules_.clickGameType(c.index);
                else
                    rules_.clickHud(c.index);
                showOptions();
            });
            widget = b;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(qs(c.caption), parent);
            connect(b, &QCheckBox::clicked, this, [this, &c] {
                rules_.clickCheck(c.check(options_));
                showOptions();
            });
            widget = b;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new OneLineEdit(c.maxLength, parent);
            edit->installEventFilter(this);
            connect(edit, &QLineEdit::textEdited, this, [this, &c](const QString& text) { c.text(options_).text = text; });
            widget = edit;
            break;
        }
        case ControlKind::TeamList: {
            auto* list = new QComboBox(parent);
            list->addItems({"2", "3", "4"});
            connect(list, &QComboBox::activated, this,
                    [this, &c, list](int index) { c.text(options_).text = list->itemText(index); });
            widget = list;
            break;
        }
        }
        placed(widget, name.c_str(), c.place);
        widget->setToolTip(qs(c.tooltip));
        announce(c, widget);
        bound_.push_back({&c, widget});
    }
}

void frmMain::announce(const OptionControl& c, QWidget* widget)
{
    // Named by its own caption, not its frame's; a box by its label, its
    // buddy. The tooltip describes it, or else its label's.
    widget->setAccessibleName(QString::fromStdString(spokenCaption(c)));
    if (c.label < 0)
        return;
    QLabel* label = Label1_[std::size_t(c.label)];
    label->setBuddy(widget);
    if (c.tooltip.empty())
        widget->setAccessibleDescription(label->toolTip());
}

void frmMain::chainFocusInReadingOrder()
{
    // Tab goes through the current tab's controls in reading order, then the
    // window's buttons; hidden tabs' controls are passed over.
    std::vector<QWidget*> onTabs;
    for (const Bound& b : bound_)
        onTabs.push_back(b.widget);
    for (const char* name : {"lblThing", "cmdFindCFG", "lblConfig", "txtMOTD", "cmdSave"})
        onTabs.push_back(findChild<QWidget*>(name));
    const auto place = [this](QWidget* w) {
        const QPoint at = w->mapTo(tabStrip_, QPoint(0, 0));
        int tab = 0;
        while (!tabStrip_->page(tab)->isAncestorOf(w))
            ++tab;
        return std::tuple(tab, at.y(), at.x());
    };
    std::ranges::stable_sort(onTabs, {}, place);

    std::vector<QWidget*> chain{tabStrip_};
    chain.insert(chain.end(), onTabs.begin(), onTabs.end());
    chain.push_back(findChild<QWidget*>("cmdRestore"));
    chain.push_back(findChild<QWidget*>("cmdLaunch"));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void frmMain::showOptions()
{
    // Shown with signals blocked: only the user's own actions reach the rules.
    for (const Bound& b : bound_) {
        const OptionControl& c = *b.control;
        const QSignalBlocker blocker(b.widget);
        switch (c.kind) {
        case ControlKind::GameTypeButton:
            static_cast<QRadioButton*>(b.widget)->setChecked(options_.optGType.selected == c.index);
            b.widget->setEnabled(options_.optGType.enabled[c.index]);
            break;
        case ControlKind::HudButton:
            b.widget->setEnabled(options_.optHUD.enabled[c.index]);
            break;
        case ControlKind::CheckBox:
            static_cast<QCheckBox*>(b.widget)->setChecked(c.check(options_).checked);
            b.widget->setEnabled(c.check(options_).enabled);
            break;
        case ControlKind::TextBox: {
            auto* edit = static_cast<QLineEdit*>(b.widget);
            if (edit->text() != c.text(options_).text)
                edit->setText(c.text(options_).text);
            edit->setEnabled(c.text(options_).enabled);
            break;
        }
        case ControlKind::TeamList: {
            auto* list = static_cast<QComboBox*>(b.widget);
            list->setCurrentIndex(list->findText(c.text(options_).text));
            list->setEnabled(c.text(options_).enabled);
            break;
        }
        }
    }
    // An exclusive group cannot show "none selected" unless briefly released.
    const QSignalBlocker blocker(optHUD_);
    optHUD_->setExclusive(false);
    for (QAbstractButton* b : optHUD_->buttons())
        b->setChecked(options_.optHUD.selected == optHUD_->id(b));
    optHUD_->setExclusive(true);

    // A group of option buttons is one Tab stop, at its selected button (or
    // the first usable one), as on Windows; Qt moves it with the focus.
    for (QButtonGroup* group : {optGType_, optHUD_}) {
        const QList<QAbstractButton*> buttons = group->buttons();
        QAbstractButton* stop = group->checkedButton();
        if (!stop || !stop->isEnabled()) {
            const auto usable = std::ranges::find_if(buttons, &QWidget::isEnabled);
            stop = usable != buttons.end() ? *usable : nullptr;
        }
        for (QAbstractButton* b : buttons)
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

} // namespace zorvix
