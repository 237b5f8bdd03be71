#include "framework/Metafile.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace
{

// Coordinates are whole numbers, so they are kept fine enough for a curve to stay smooth when it is enlarged.
constexpr int kHundredthsPerDot = 4;
constexpr int kDotsPerInch = 2540 / kHundredthsPerDot;

enum class Record : quint32
{
    Header = 1,
    Eof = 14,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    IntersectClipRect = 30,
    SaveDc = 33,
    RestoreDc = 34,
    SelectObject = 37,
    CreateBrush = 39,
    DeleteObject = 40,
    BeginPath = 59,
    EndPath = 60,
    SelectClipPath = 67,
    StretchDiBits = 81,
    CreateFont = 82,
    TextOut = 84,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyPolygon16 = 91,
    CreatePen = 95,
};

/// The places in the reader's object table; place 0 is reserved by the format.
enum Slot : quint32
{
    kPenSlot = 1,
    kBrushSlot,
    kFontSlot,
    kSlotCount
};

constexpr quint32 kStockNullBrush = 0x80000005;
constexpr quint32 kStockNullPen = 0x80000008;
constexpr quint32 kStockSystemFont = 0x8000000D;
constexpr int kRecordHeadBytes = 8;

/// The little-endian fields of one record.
struct SFields
{
    QByteArray bytes;

    template <class T>
    SFields& Put(T value)
    {
        const T little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
        return *this;
    }
    SFields& Words(std::initializer_list<qint64> words)
    {
        for (const qint64 word : words)
            Put(static_cast<quint32>(word));
        return *this;
    }
    SFields& Box(const QRect& box) { return Words({box.left(), box.top(), box.right(), box.bottom()}); }
    SFields& Points(const QPolygon& points)
    {
        for (const QPoint& point : points)
            Put(static_cast<qint16>(point.x())).Put(static_cast<qint16>(point.y()));
        return *this;
    }
    /// UTF-16, filled up with zeros to `iUnits` code units.
    SFields& Text(const QString& sText, qsizetype iUnits)
    {
        for (qsizetype i = 0; i < iUnits; ++i)
            Put<quint16>(i < sText.size() ? sText[i].unicode() : 0);
        return *this;
    }
};

quint32 iColorRef(const QColor& color)
{
    const auto onWhite = [&](int iPart) { return qRound(255 - (255 - iPart) * color.alphaF()); };
    return onWhite(color.red()) | onWhite(color.green()) << 8 | onWhite(color.blue()) << 16;
}

quint32 iPenStyle(const QPen& pen)
{
    constexpr quint32 kGeometric = 0x10000;
    const quint32 iPattern = pen.style() == Qt::CustomDashLine ? 1 : pen.style() - Qt::SolidLine;
    constexpr quint32 kRoundCap = 0;
    constexpr quint32 kSquareCap = 0x100;
    constexpr quint32 kFlatCap = 0x200;
    // Readers stretch each dot and dash by its caps, which would close the gaps of a thick dotted line.
    const quint32 iCap = iPattern != 0                     ? kFlatCap
                         : pen.capStyle() == Qt::RoundCap  ? kRoundCap
                         : pen.capStyle() == Qt::SquareCap ? kSquareCap
                                                           : kFlatCap;
    const quint32 iJoin = pen.joinStyle() == Qt::RoundJoin ? 0 : pen.joinStyle() == Qt::BevelJoin ? 0x1000 : 0x2000;
    return kGeometric | iPattern | iCap | iJoin;
}

/// Whole device points that fit the 16-bit records, without immediate repeats.
QPolygon Rounded(const QPolygonF& points)
{
    const auto fit = [](double d) { return qRound(std::clamp(d, -32000.0, 32000.0)); };
    QPolygon rounded;
    for (const QPointF& point : points)
    {
        if (std::isnan(point.x()) || std::isnan(point.y()))
            continue;
        const QPoint next(fit(point.x()), fit(point.y()));
        if (rounded.size() < 2 || rounded.last() != next)
            rounded << next;
    }
    return rounded;
}

} // namespace

class CMetafile::CEngine : public QPaintEngine
{
public:
    explicit CEngine(QSize frame) : QPaintEngine(AllFeatures), m_frame(frame) {}

    QByteArray m_file;

    Type type() const override { return User; }

    bool begin(QPaintDevice*) override
    {
        constexpr int kTransparent = 1;
        constexpr int kOnBaseline = 24;
        m_file.clear();
        m_records.clear();
        m_iRecords = 0;
        m_objects = {};
        m_clip.reset();
        vWrite(Record::SetBkMode, SFields().Words({kTransparent}));
        vWrite(Record::SetTextAlign, SFields().Words({kOnBaseline}));
        vWrite(Record::SaveDc);
        return true;
    }

    bool end() override
    {
        constexpr qint64 kSignature = 0x464D4520;
        constexpr qint64 kVersion = 0x10000;
        constexpr int kHeaderBytes = 108;
        vRestore();
        vWrite(Record::Eof, SFields().Words({0, 16, 20}));

        const QSize dots = m_frame / kHundredthsPerDot;
        SFields header;
        header.Words({qint64(Record::Header), kHeaderBytes}).Box(QRect({}, dots));
        header.Words({0, 0, m_frame.width(), m_frame.height()});
        header.Words({kSignature, kVersion, kHeaderBytes + m_records.size(), m_iRecords + 1, kSlotCount});
        header.Words({0, 0, 0}); // no description, no palette
        header.Words({dots.width(), dots.height(), m_frame.width() / 100, m_frame.height() / 100});
        header.Words({0, 0, 0, m_frame.width() * 10, m_frame.height() * 10});
        m_file = header.bytes + m_records;
        return true;
    }

    // The painter's state is read when something is drawn, so that settings never used leave no records.
    void updateState(const QPaintEngineState&) override {}

    void drawPath(const QPainterPath& path) override
    {
        vFill(path.toSubpathPolygons(Transform()), path.fillRule());
        for (const QPolygonF& outline : path.toSubpathPolygons(Transform()))
            vStroke(outline);
    }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* pPoints, int iCount, PolygonDrawMode mode) override
    {
        QPolygonF points = Transform().map(QPolygonF(QList<QPointF>(pPoints, pPoints + iCount)));
        if (mode != PolylineMode && iCount > 0)
        {
            vFill({points}, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            points << points.first();
        }
        vStroke(points);
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        constexpr int kOffsetOfText = 76;
        constexpr int kCompatibleMode = 1;
        const QString sText = item.text();
        if (sText.isEmpty())
            return;
        vApplyClip();
        vSelectFont(item.font());
        vWrite(Record::SetTextColor, SFields().Words({iColorRef(painter()->pen().color())}));

        const QPoint at = Transform().map(origin).toPoint();
        const qsizetype iUnits = (sText.size() + 1) / 2 * 2;
        const QRect none(0, 0, 0, 0);
        const quint32 iScale = std::bit_cast<quint32>(float(kHundredthsPerDot));
        SFields fields;
        fields.Box(none).Words({kCompatibleMode, iScale, iScale, at.x(), at.y(), sText.size(), kOffsetOfText, 0});
        fields.Box(none).Words({kOffsetOfText + 2 * iUnits}).Text(sText, iUnits);

        // With every advance given, the text keeps its width in a reader that has to substitute the font.
        vPutAdvances(fields, sText, item.font());
        vWrite(Record::TextOut, fields);
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        constexpr int kOffsetOfInfo = 80;
        constexpr int kInfoBytes = 40;
        constexpr qint64 kCopySource = 0x00CC0020;
        constexpr qint64 kOnePlaneOf32Bits = 1 | 32 << 16;
        QImage image(source.size().toSize(), QImage::Format_RGB32);
        if (image.isNull())
            return;
        image.fill(Qt::white);
        QPainter(&image).drawPixmap(QRectF(image.rect()), pixmap, source);
        image.mirror(); // bitmaps are stored from the bottom row up

        vApplyClip();
        const QRect box = Transform().mapRect(target).toRect();
        SFields fields;
        fields.Box(box).Words({box.x(), box.y(), 0, 0, image.width(), image.height(), kOffsetOfInfo, kInfoBytes});
        fields.Words({kOffsetOfInfo + kInfoBytes, image.sizeInBytes(), 0, kCopySource, box.width(), box.height()});
        fields.Words({kInfoBytes, image.width(), image.height(), kOnePlaneOf32Bits, 0, 0, 0, 0, 0, 0});
        fields.bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        vWrite(Record::StretchDiBits, fields);
    }

private:
    /// Where each code unit ends, laid out a block at a time so that a long text costs no more than its length. Only
    /// the kerning between two blocks is lost.
    void vPutAdvances(SFields& fields, const QString& sText, const QFont& font) const
    {
        constexpr qsizetype kBlock = 256;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, sText);
        QTextOption oneLine;
        oneLine.setWrapMode(QTextOption::NoWrap);
        double dBlockStart = 0;
        int iDone = 0;
        for (qsizetype iStart = 0, iEnd = 0; iStart < sText.size(); iStart = iEnd)
        {
            iEnd = std::min(sText.size(), iStart + kBlock);
            characters.setPosition(iEnd);
            if (!characters.isAtBoundary())
                iEnd = std::max(iStart + 1, characters.toPreviousBoundary());

            QTextLayout layout(sText.mid(iStart, iEnd - iStart), font, paintDevice());
            layout.setTextOption(oneLine);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            for (qsizetype i = iStart + 1; i <= iEnd; ++i)
            {
                const int iReached = qRound((dBlockStart + line.cursorToX(int(i - iStart))) * dScale());
                fields.Words({std::max(0, iReached - std::exchange(iDone, iReached))});
            }
            dBlockStart += line.cursorToX(int(iEnd - iStart));
        }
    }

    QTransform Transform() const { return painter()->combinedTransform(); }
    double dScale() const { return std::sqrt(std::abs(Transform().determinant())); }

    void vWrite(Record record, const SFields& fields = {})
    {
        m_records += SFields().Words({qint64(record), kRecordHeadBytes + fields.bytes.size()}).bytes + fields.bytes;
        ++m_iRecords;
    }

    void vRelease(Slot slot)
    {
        constexpr quint32 kStock[] = {0, kStockNullPen, kStockNullBrush, kStockSystemFont};
        std::optional<QByteArray>& held = m_objects[slot];
        if (!held || !held->isEmpty())
            vWrite(Record::SelectObject, SFields().Words({kStock[slot]}));
        if (held && !held->isEmpty())
            vWrite(Record::DeleteObject, SFields().Words({slot}));
        held.emplace();
    }

    /// Makes the object that `description` creates the current one of its kind.
    void vSelect(Slot slot, Record creation, const SFields& description)
    {
        if (m_objects[slot] == description.bytes)
            return;
        vRelease(slot);
        vWrite(creation, {SFields().Words({slot}).bytes + description.bytes});
        vWrite(Record::SelectObject, SFields().Words({slot}));
        m_objects[slot] = description.bytes;
    }

    void vSelectFont(const QFont& font)
    {
        constexpr int kFaceUnits = 32;
        constexpr int kExtensionBytes = 228;
        constexpr quint8 kDefaultCharset = 1;
        const double dHeight = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDotsPerInch / 72;
        const int iTenths = qRound(Transform().map(QLineF(0, 0, 1, 0)).angle() * 10) % 3600;
        SFields fields;
        fields.Words({-qRound(dHeight * dScale()), 0, iTenths, iTenths, font.weight()});
        fields.Put<quint8>(font.italic()).Put<quint8>(font.underline()).Put<quint8>(font.strikeOut());
        fields.Put(kDefaultCharset).Words({0}).Text(font.family().left(kFaceUnits - 1), kFaceUnits);
        fields.bytes.append(kExtensionBytes, 0);
        vSelect(kFontSlot, Record::CreateFont, fields);
    }

    void vRestore()
    {
        for (const Slot slot : {kPenSlot, kBrushSlot, kFontSlot})
            vRelease(slot);
        vWrite(Record::RestoreDc, SFields().Words({-1}));
        m_objects = {};
    }

    /// The format can only narrow a clip, so each new one starts from the state saved at the beginning.
    void vApplyClip()
    {
        std::optional<QPainterPath> clip;
        if (painter()->hasClipping())
            clip = Transform().map(painter()->clipPath());
        if (clip == m_clip)
            return;
        m_clip = clip;
        vRestore();
        vWrite(Record::SaveDc);
        if (!clip)
            return;

        QPainterPath beyondBox;
        beyondBox.addRect(clip->boundingRect());
        if (beyondBox.subtracted(*clip).isEmpty())
        {
            const QRect box = clip->boundingRect().toAlignedRect();
            vWrite(Record::IntersectClipRect, SFields().Box(box.adjusted(0, 0, 1, 1)));
            return;
        }
        constexpr int kIntersect = 1;
        vWrite(Record::BeginPath);
        vWritePolygons(clip->toSubpathPolygons());
        vWrite(Record::EndPath);
        vWrite(Record::SelectClipPath, SFields().Words({kIntersect}));
    }

    void vWritePoints(Record record, const QPolygon& points)
    {
        vWrite(record, SFields().Box(points.boundingRect()).Words({points.size()}).Points(points));
    }

    void vWritePolygons(const QList<QPolygonF>& polygons)
    {
        QPolygon all;
        SFields sizes;
        for (const QPolygonF& polygon : polygons)
        {
            const QPolygon points = Rounded(polygon);
            sizes.Words({points.size()});
            all << points;
        }
        if (polygons.size() == 1)
            return vWritePoints(Record::Polygon16, all);
        SFields fields;
        fields.Box(all.boundingRect()).Words({polygons.size(), all.size()}).bytes += sizes.bytes;
        vWrite(Record::PolyPolygon16, fields.Points(all));
    }

    void vFill(const QList<QPolygonF>& polygons, Qt::FillRule rule)
    {
        const QBrush brush = painter()->brush();
        if (brush.style() == Qt::NoBrush || polygons.isEmpty())
            return;
        vApplyClip();
        vRelease(kPenSlot);
        vSelect(kBrushSlot, Record::CreateBrush, SFields().Words({0, iColorRef(brush.color()), 0}));
        vWrite(Record::SetPolyFillMode, SFields().Words({rule == Qt::WindingFill ? 2 : 1}));
        vWritePolygons(polygons);
    }

    void vStroke(const QPolygonF& line)
    {
        const QPen pen = painter()->pen();
        const QPolygon points = Rounded(line);
        if (pen.style() == Qt::NoPen || points.size() < 2)
            return;
        vApplyClip();
        vRelease(kBrushSlot);
        const int iWidth = std::max(1, qRound(pen.widthF() * (pen.isCosmetic() ? 1 : dScale())));
        vSelect(kPenSlot, Record::CreatePen,
                SFields().Words({0, 0, 0, 0, iPenStyle(pen), iWidth, 0, iColorRef(pen.color()), 0, 0, 0}));
        vWritePoints(Record::Polyline16, points);
    }

    QSize m_frame;
    QByteArray m_records;
    int m_iRecords = 0;
    /// What each slot holds: the fields that created it, empty for the stock object, nothing when unknown.
    std::array<std::optional<QByteArray>, kSlotCount> m_objects;
    std::optional<QPainterPath> m_clip;
};

CMetafile::CMetafile(QSize frame) : m_frame(frame), m_pEngine(std::make_unique<CEngine>(frame)) {}

CMetafile::~CMetafile() = default;

QByteArray CMetafile::Bytes() const
{
    return m_pEngine->m_file;
}

QPaintEngine* CMetafile::paintEngine() const
{
    return m_pEngine.get();
}

int CMetafile::metric(PaintDeviceMetric metric) const
{
    switch (metric)
    {
    case PdmWidth: return m_frame.width() / kHundredthsPerDot;
    case PdmHeight: return m_frame.height() / kHundredthsPerDot;
    case PdmWidthMM: return m_frame.width() / 100;
    case PdmHeightMM: return m_frame.height() / 100;
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return kDotsPerInch;
    case PdmDevicePixelRatio: return 1;
    default: return QPaintDevice::metric(metric);
    }
}
