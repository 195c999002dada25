// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ClassicFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QResource>
#include <QStringList>

// Resources of a static library must be pulled in by name, from the global
// namespace.
static void initFontResource() { Q_INIT_RESOURCE(fonts); }

namespace zorvix {
namespace {

QFont withFamilies(const QStringList& families, qreal points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool hasArialMetrics()
{
    return QFontDatabase::hasFamily(QStringLiteral("Arial")) ||
           QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"));
}

} // namespace

void registerClassicFonts()
{
    static const bool registered = [] {
        // A system's own Arial-metric face serves as well; the carried one
        // costs start-up time and memory only where it is needed.
        if (hasArialMetrics())
            return false;
        initFontResource();
        for (const char* file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
            // Stored uncompressed: the font is read where it lies in the
            // executable, not copied.
            const QResource font(QString::fromLatin1(file));
            QFontDatabase::addApplicationFontFromData(font.uncompressedData());
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QFont classicFont(qreal points, bool bold)
{
    return withFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans"}, points, bold);
}

QFont arialFont(qreal points, bool bold) { return withFamilies({"Arial", "Liberation Sans"}, points, bold); }

void fitCaption(QLabel& label)
{
    constexpr qreal step = 0.25, smallest = 6;
    const int room = label.contentsRect().width();
    QFont font = label.font();
    const auto width = [&] { return QFontMetrics(font).size(Qt::TextShowMnemonic, label.text()).width(); };
    if (width() <= room)
        return;
    while (width() > room && font.pointSizeF() - step >= smallest)
        font.setPointSizeF(font.pointSizeF() - step);
    label.setFont(font);
}

} // namespace zorvix
