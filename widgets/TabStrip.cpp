// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TabStrip.h"

#include "Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace zorvix {
namespace {

// The smallest size the captions shrink to before they are clipped.
constexpr qreal smallestCaptionPoints = 6.5;
// Room a caption leaves on either side within its header.
constexpr int captionMargin = 3;

// A header of the tab strip: draws itself as a tab of the current style and
// makes its tab current when clicked.
class TabHeader final : public QWidget {
public:
    TabHeader(TabStrip* strip, int index) : QWidget(strip), strip_(strip), index_(index)
    {
        setObjectName(QStringLiteral("tabHeader%1").arg(index));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override;

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        strip_->setCurrentIndex(index_);
        // As with any tab control, the click leaves the focus on the tabs.
        strip_->setFocus(Qt::MouseFocusReason);
    }

private:
    TabStrip* strip_;
    const int index_;
};

void TabHeader::paintEvent(QPaintEvent*)
{
    const int row = index_ / TabStrip::tabsPerRow;
    const int column = index_ % TabStrip::tabsPerRow;
    const int inRow = std::min(TabStrip::tabsPerRow, strip_->count() - row * TabStrip::tabsPerRow);
    const bool selected = strip_->currentIndex() == index_;
    const QString caption = strip_->caption(index_);

    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.state &= ~QStyle::State_HasFocus;
    if (selected)
        tab.state |= QStyle::State_Selected;
    tab.shape = QTabBar::RoundedNorth;
    tab.row = row;
    tab.position = inRow == 1              ? QStyleOptionTab::OnlyOneTab
                   : column == 0           ? QStyleOptionTab::Beginning
                   : column == inRow - 1   ? QStyleOptionTab::End
                                           : QStyleOptionTab::Middle;
    const int current = strip_->currentIndex();
    const bool currentInRow = current / TabStrip::tabsPerRow == row;
    tab.selectedPosition = !currentInRow || selected ? QStyleOptionTab::NotAdjacent
                           : current == index_ - 1   ? QStyleOptionTab::PreviousIsSelected
                           : current == index_ + 1   ? QStyleOptionTab::NextIsSelected
                                                     : QStyleOptionTab::NotAdjacent;

    QStylePainter p(this);
    p.drawControl(QStyle::CE_TabBarTabShape, tab);

    // A tab not current stands a little lower, as its shape does.
    const int drop = selected ? 0 : style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &tab, this);
    const QRect room = rect().adjusted(captionMargin, 1 + drop, -captionMargin, 0);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    p.drawItemText(room, flags, palette(), isEnabled(), caption, QPalette::WindowText);

    if (selected && strip_->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.fontMetrics().boundingRect(room, flags, caption).adjusted(-2, -1, 2, 1) & room;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// A caption as spoken: without the "&" that marks its access key.
QString withoutAccessKey(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        spoken += caption[i];
    }
    return spoken;
}

// The tab strip as a screen reader sees it: a list of page tabs, one for each
// header, with the current one selected, and the pages beside them.
class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    QAccessibleInterface* focusChild() const override
    {
        // The strip keeps the focus for its tabs; the one that has it is the
        // current one.
        const auto* strip = static_cast<TabStrip*>(widget());
        if (strip->hasFocus())
            return QAccessible::queryAccessibleInterface(strip->header(strip->currentIndex()));
        return QAccessibleWidget::focusChild();
    }
};

class TabHeaderAccessible final : public QAccessibleWidget {
public:
    TabHeaderAccessible(QWidget* header, TabStrip* strip, int index)
        : QAccessibleWidget(header, QAccessible::PageTab), strip_(strip), index_(index)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return withoutAccessKey(strip_->caption(index_));
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(strip_->caption(index_)).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const bool current = strip_->currentIndex() == index_;
        state.selectable = true;
        state.selected = current;
        state.focusable = true;
        state.focused = current && strip_->hasFocus();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            strip_->setCurrentIndex(index_);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {text(QAccessible::Accelerator)}; }

private:
    TabStrip* strip_;
    const int index_;
};

QAccessibleInterface* accessibleTabs(const QString& className, QObject* object)
{
    if (className == QLatin1String("zorvix::TabStrip"))
        return new TabStripAccessible(static_cast<TabStrip*>(object));
    // The headers are plain widgets of the strip.
    auto* strip = qobject_cast<TabStrip*>(object->parent());
    if (!strip || className != QLatin1String("QWidget"))
        return nullptr;
    for (int i = 0; i < strip->count(); ++i)
        if (strip->header(i) == object)
            return new TabHeaderAccessible(strip->header(i), strip, i);
    return nullptr;
}

} // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleTabs), true);
    Q_UNUSED(accessible);
    // Tab reaches the tabs; a click on a header focuses them too, but a click
    // on an empty part of a page does not.
    setFocusPolicy(Qt::TabFocus);
    // Access keys must work whichever control has the focus, and a focused
    // text box sees key presses before anything of ours would.
    qApp->installEventFilter(this);
}

TabStrip::~TabStrip() { qApp->removeEventFilter(this); }

QWidget* TabStrip::addTab(const QString& caption)
{
    const int index = count();
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabPage%1").arg(index));
    page->setAccessibleName(withoutAccessKey(caption));
    page->setGeometry(rect());
    page->setVisible(false);
    tabs_.push_back({caption, new TabHeader(this, index), page});
    // The pages cover the whole control so their controls are placed from
    // its corner; the headers stay above them.
    for (const Tab& t : tabs_)
        t.header->raise();
    placeTabs();
    if (current_ < 0)
        setCurrentIndex(0);
    return page;
}

QWidget* TabStrip::page(int index) const { return index >= 0 && index < count() ? tabs_[index].page : nullptr; }

QWidget* TabStrip::header(int index) const { return index >= 0 && index < count() ? tabs_[index].header : nullptr; }

QString TabStrip::caption(int index) const { return index >= 0 && index < count() ? tabs_[index].caption : QString(); }

int TabStrip::count() const { return int(tabs_.size()); }

int TabStrip::currentIndex() const { return current_; }

int TabStrip::pageTop() const
{
    const int rows = (count() + tabsPerRow - 1) / tabsPerRow;
    return pixels(rows * rowHeightTwips);
}

void TabStrip::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == current_)
        return;
    const int previous = current_;
    QWidget* leaving = previous >= 0 ? tabs_[previous].page : nullptr;
    // A control on the page being hidden would hand the focus to whichever
    // control comes next; the tabs keep it instead, as they do on Windows.
    QWidget* focused = QApplication::focusWidget();
    if (leaving && focused && leaving->isAncestorOf(focused))
        setFocus(Qt::OtherFocusReason);
    current_ = index;
    tabs_[index].page->setVisible(true);
    if (leaving)
        leaving->setVisible(false);
    placeTabs();
    for (const Tab& t : tabs_)
        t.header->update();
    update();
    tellScreenReaders(previous);
    emit currentChanged(index);
}

void TabStrip::tellScreenReaders(int previous)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State selected;
    selected.selected = true;
    if (previous >= 0) {
        QAccessibleStateChangeEvent deselected(tabs_[previous].header, selected);
        QAccessible::updateAccessibility(&deselected);
    }
    QAccessibleStateChangeEvent nowSelected(tabs_[current_].header, selected);
    QAccessible::updateAccessibility(&nowSelected);
    if (hasFocus())
        tellFocus();
}

void TabStrip::tellFocus()
{
    // The focus is on the current tab, not on the strip as a whole.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent focus(tabs_[current_].header, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TabStrip::placeTabs()
{
    fitCaptions();
    const int rowHeight = pixels(rowHeightTwips);
    const int lastRow = (count() - 1) / tabsPerRow;
    // The current tab of the row next to the pages reaches over the pages'
    // top edge, so it opens into its page.
    const int joint = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    for (int i = 0; i < count(); ++i) {
        const int row = i / tabsPerRow;
        const int column = i % tabsPerRow;
        // Integer edges, so the four headers of a row fill it exactly.
        const int left = width() * column / tabsPerRow;
        const int right = width() * (column + 1) / tabsPerRow;
        const int height = rowHeight + (i == current_ && row == lastRow ? joint : 0);
        tabs_[i].header->setGeometry(left, row * rowHeight, right - left, height);
        tabs_[i].page->setGeometry(rect());
    }
}

// Six tabs at four to a row leave little room for "Server Settings"; where
// the control's font does not fit every caption, all headers take the same
// smaller one, so they read alike.
void TabStrip::fitCaptions()
{
    const int room = width() / tabsPerRow - 2 * captionMargin;
    QFont fitted = font();
    const auto fits = [&] {
        const QFontMetrics metrics(fitted);
        for (const Tab& t : tabs_)
            if (metrics.size(Qt::TextShowMnemonic, t.caption).width() > room)
                return false;
        return true;
    };
    while (!fits() && fitted.pointSizeF() - 0.25 >= smallestCaptionPoints)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    for (const Tab& t : tabs_)
        t.header->setFont(fitted);
}

void TabStrip::resizeEvent(QResizeEvent*) { placeTabs(); }

void TabStrip::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaptions();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.rect = rect().adjusted(0, pageTop(), 0, 0);
    if (current_ >= 0)
        frame.selectedTabRect = tabs_[current_].header->geometry();
    QStylePainter p(this);
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

int TabStrip::tabForAccessKey(const QKeyEvent& key) const
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return -1;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (int i = 0; i < count(); ++i)
        if (!tabs_[i].caption.isEmpty() && QKeySequence::mnemonic(tabs_[i].caption) == pressed)
            return i;
    return -1;
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != window() || !isVisible() || !isEnabled())
        return false;
    const int tab = tabForAccessKey(*static_cast<QKeyEvent*>(event));
    if (tab < 0)
        return false;
    // Claimed, the key reaches no shortcut, so the tab wins over a button
    // with its access key (Alt+S: Server Settings, Save Changes).
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        setCurrentIndex(tab);
        setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentIndex(current_ - 1);
        break;
    case Qt::Key_Right:
        setCurrentIndex(current_ + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (current_ >= 0) {
        tabs_[current_].header->update();
        tellFocus();
    }
}

void TabStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (current_ >= 0)
        tabs_[current_].header->update();
}

} // namespace zorvix
