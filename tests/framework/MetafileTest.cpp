#include "framework/Metafile.h"
#include "support/Analyst.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace
{

QByteArray Painted(const std::function<void(QPainter&)>& paint)
{
    CMetafile metafile;
    QPainter painter(&metafile);
    paint(painter);
    painter.end();
    return metafile.Bytes();
}

qint32 iWordAt(const QByteArray& bytes, qsizetype iOffset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + iOffset);
}

TEST(Metafile, TheHeaderGivesTheFrameAndAccountsForEveryRecord)
{
    const QByteArray bytes = Painted([](QPainter& painter) {
        painter.drawText(100, 100, "odd");
        painter.drawEllipse(0, 0, 500, 500);
    });
    EXPECT_EQ(bytes.mid(40, 4), " EMF");
    EXPECT_EQ(QRect(iWordAt(bytes, 24), iWordAt(bytes, 28), iWordAt(bytes, 32), iWordAt(bytes, 36)),
              QRect(0, 0, 12000, 8000));
    EXPECT_EQ(iWordAt(bytes, 48), bytes.size());

    int iRecords = 0;
    int iLastType = 0;
    qsizetype iOffset = 0;
    for (; iOffset < bytes.size(); iOffset += iWordAt(bytes, iOffset + 4), ++iRecords)
    {
        iLastType = iWordAt(bytes, iOffset);
        ASSERT_TRUE(iWordAt(bytes, iOffset + 4) >= 8 && iWordAt(bytes, iOffset + 4) % 4 == 0);
    }
    EXPECT_EQ(iOffset, bytes.size());
    EXPECT_EQ(iWordAt(bytes, 52), iRecords);
    EXPECT_EQ(iLastType, 14);
}

TEST(Metafile, AnOutsideReaderSeesLinesAndFillsWhereTheyWerePainted)
{
    const QString sSvg = MetafileAsSvg(Painted([](QPainter& painter) {
                                           painter.fillRect(0, 0, 1500, 1000, Qt::red);
                                           painter.fillRect(1500, 0, 1500, 1000, QColor(0, 0, 255, 51));
                                           painter.translate(0, 1000);
                                           painter.scale(10, 10);
                                           painter.setPen(QPen(Qt::green, 10));
                                           painter.drawPolyline(QPolygon({{20, 20}, {280, 20}, {280, 90}}));
                                       }),
                                       "shapes");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QSvgRenderer(sSvg.toUtf8()).render(&painter);

    EXPECT_EQ(image.pixelColor(75, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(225, 50), QColor(204, 204, 255));
    EXPECT_EQ(image.pixelColor(150, 123), QColor(Qt::green)) << "the width follows the transformation";
    EXPECT_EQ(image.pixelColor(250, 140), QColor(Qt::white)) << "a polyline is neither closed nor filled";
}

// A dotted or dashed pen of any width keeps its gaps in an outside reader, whatever cap the painter had.
TEST(Metafile, AnOutsideReaderSeesTheGapsOfDottedAndDashedLines)
{
    for (const Qt::PenStyle style : {Qt::DotLine, Qt::DashLine, Qt::DashDotLine})
    {
        const QString sSvg = MetafileAsSvg(Painted([&](QPainter& painter) {
                                               painter.scale(10, 10);
                                               painter.setPen(QPen(Qt::black, 3, style, Qt::SquareCap));
                                               painter.drawLine(10, 100, 290, 100);
                                           }),
                                           "dotted");
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QSvgRenderer(sSvg.toUtf8()).render(&painter);
        int iInk = 0;
        int iPaper = 0;
        for (int x = 20; x < 280; ++x)
            (qGray(image.pixel(x, 100)) < 128 ? iInk : iPaper) += 1;
        EXPECT_GT(iInk, 30) << style;
        EXPECT_GT(iPaper, 30) << style << ": the caps have closed the gaps";
    }
}

TEST(Metafile, AnOutsideReaderSeesUnicodeTextItsAngleAndTheClip)
{
    const QString sSvg = MetafileAsSvg(Painted([](QPainter& painter) {
                                           painter.setFont(QFont("Liberation Sans", 10));
                                           painter.setClipRect(100, 100, 900, 700);
                                           painter.setPen(QPen(QColor(0x11, 0x22, 0x33), 8));
                                           painter.drawLine(0, 0, 2000, 2000);
                                           painter.setClipping(false);
                                           painter.setPen(QPen(QColor(0x44, 0x55, 0x66), 8));
                                           painter.drawLine(0, 2000, 2000, 0);
                                           painter.translate(2500, 1500);
                                           painter.rotate(-90);
                                           painter.drawText(0, 0, "ε at 5 µm");
                                       }),
                                       "text");
    const auto element = [&](const QString& sPart) {
        return QRegularExpression("<[^<]*" + sPart + "[^>]*>").match(sSvg).captured();
    };
    EXPECT_TRUE(sSvg.contains("ε") && sSvg.contains("at 5 µm"));
    EXPECT_TRUE(element("Liberation Sans").contains(QRegularExpression(R"(rotate\((-90|270))"))) << sSvg.toStdString();
    EXPECT_TRUE(element("#112233").contains("clip-path"));
    EXPECT_TRUE(!element("#445566").isEmpty() && !element("#445566").contains("clip-path"));
}

// The benchmark measures how long it takes: each character measured the text before it.
TEST(Metafile, EveryCharacterOfALongTextHasItsAdvance)
{
    const QFont font("Liberation Sans", 10);
    const QString sText = QString("Wave ").repeated(40'000);
    const QByteArray bytes = Painted([&](QPainter& painter) {
        painter.setFont(font);
        painter.drawText(0, 100, sText);
    });

    // The painter hands the text over in pieces.
    constexpr int kTextOut = 84;
    qsizetype iCharacters = 0;
    qint64 iWidth = 0;
    for (qsizetype iOffset = 0; iOffset < bytes.size(); iOffset += iWordAt(bytes, iOffset + 4))
    {
        if (iWordAt(bytes, iOffset) != kTextOut)
            continue;
        const qsizetype iAdvances = iOffset + iWordAt(bytes, iOffset + 72);
        for (qsizetype i = 0; i < iWordAt(bytes, iOffset + 44); ++i, ++iCharacters)
            iWidth += iWordAt(bytes, iAdvances + 4 * i);
    }
    EXPECT_EQ(iCharacters, sText.size());
    CMetafile device;
    const double dExpected = QFontMetricsF(font, &device).horizontalAdvance(sText.left(5)) * 40'000;
    EXPECT_NEAR(double(iWidth), dExpected, 0.001 * dExpected);
}

} // namespace
