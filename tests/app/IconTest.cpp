// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon: one 32 x 32, 16-colour image in the standard icon
// format, made by our script; and the Windows version resource around it.
#include "CommittedIcon.h"
#include "QtPrinters.h"
#include "Version.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// The icon is a resource of the windows' library; a program names it to
// keep it (outside any namespace, as the macro needs).
static void loadResources() { Q_INIT_RESOURCE(resources); }

TEST(ProgramIcon, IsOneImageOf32By32In16ColoursAnd766Bytes)
{
    const QByteArray ico = contentsOf(committedIcon);
    ASSERT_EQ(ico.size(), 766);
    QDataStream in(ico);
    in.setByteOrder(QDataStream::LittleEndian);

    quint16 reserved, type, images;
    in >> reserved >> type >> images;
    EXPECT_EQ(reserved, 0);
    EXPECT_EQ(type, 1) << "an icon, not a cursor";
    EXPECT_EQ(images, 1);

    quint8 width, height, colours, zero;
    quint16 planes, bitsPerPixel;
    quint32 bytes, offset;
    in >> width >> height >> colours >> zero >> planes >> bitsPerPixel >> bytes >> offset;
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(colours, 16);
    EXPECT_EQ(planes, 1);
    EXPECT_EQ(bitsPerPixel, 4);
    EXPECT_EQ(offset, 6u + 16u);
    EXPECT_EQ(offset + bytes, 766u);

    // The bitmap: its header, 16 palette entries, the colour and mask rows.
    quint32 headerSize, compression, imageSize;
    qint32 bitmapWidth, bitmapHeight;
    quint16 bitmapPlanes, bitmapBits;
    in >> headerSize >> bitmapWidth >> bitmapHeight >> bitmapPlanes >> bitmapBits >> compression >> imageSize;
    EXPECT_EQ(headerSize, 40u);
    EXPECT_EQ(bitmapWidth, 32);
    EXPECT_EQ(bitmapHeight, 64) << "colour and mask rows together";
    EXPECT_EQ(bitmapBits, 4);
    EXPECT_EQ(compression, 0u);
    EXPECT_EQ(40u + 16 * 4 + 32 * 16 + 32 * 4, bytes);
    EXPECT_EQ(in.status(), QDataStream::Ok);
}

TEST(ProgramIcon, QtShowsItAsARoundBadgeOnATransparentGround)
{
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico")) << "Qt's icon reader plugin is missing";
    loadResources();
    EXPECT_EQ(contentsOf(":/zorvix.ico"), contentsOf(committedIcon)) << "the resource is the committed icon";

    QImageReader reader(":/zorvix.ico");
    EXPECT_EQ(reader.format(), "ico");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(32, 32));

    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours << image.pixel(x, y);
    EXPECT_GT(colours.size(), 2);
    EXPECT_LE(colours.size(), 16);
}

TEST(VersionResource, CarriesTheProjectVersionAndTheIcon)
{
    const QString rc = QString::fromUtf8(contentsOf(BINARY_DIR "/generated/zorvix-launch_win.rc"));
    ASSERT_FALSE(rc.isEmpty());
    using namespace zorvix::version;
    const QString numbers = QStringLiteral("%1,%2,%3,%4").arg(major).arg(minor).arg(patch).arg(build);
    // The four numbers are the version's text, as a correct bump changes both.
    EXPECT_EQ(numbers, QString::fromLatin1(text).replace('.', ','));
    EXPECT_TRUE(rc.contains("\nFILEVERSION " + numbers + "\n")) << rc.toStdString();
    EXPECT_TRUE(rc.contains("\nPRODUCTVERSION " + numbers + "\n"));
    EXPECT_TRUE(rc.contains(QStringLiteral("VALUE \"FileVersion\", \"%1\"").arg(text)));
    EXPECT_FALSE(rc.contains('@')) << "a placeholder was left unfilled";

    const QRegularExpressionMatch icon = QRegularExpression(R"re(\n1 ICON "([^"]+)"\n)re").match(rc);
    ASSERT_TRUE(icon.hasMatch());
    EXPECT_EQ(icon.captured(1), committedIcon);
}
