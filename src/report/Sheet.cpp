#include "report/Sheet.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <set>

namespace
{
const QString kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const QString kStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const QString kNumber = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0";

/// How a number's text is written, which its cell's style repeats so that a spreadsheet shows the same digits.
struct SNumberForm
{
    int iDecimals = 0;
    bool bScientific = false;

    auto operator<=>(const SNumberForm&) const = default;
    QString sCellStyle() const { return QString(bScientific ? "ce-e%1" : "ce-f%1").arg(iDecimals); }
    QString sDataStyle() const { return QString(bScientific ? "N-e%1" : "N-f%1").arg(iDecimals); }
};

SNumberForm FormOf(const QString& sNumber)
{
    const QString sText = sNumber.trimmed();
    const qsizetype iExponent = sText.indexOf(QRegularExpression("[eE]"));
    const QString sMantissa = iExponent < 0 ? sText : sText.left(iExponent);
    const qsizetype iPoint = sMantissa.indexOf('.');
    return {.iDecimals = iPoint < 0 ? 0 : int(sMantissa.size() - iPoint - 1), .bScientific = iExponent >= 0};
}

/// Wide enough for the longest text of the column in the spreadsheet's usual font, and never narrower than its default.
QString sColumnWidth(qsizetype iCharacters)
{
    constexpr double kCmPerCharacter = 0.21;
    constexpr double kCmMargin = 0.3;
    constexpr double kCmDefault = 2.26;
    constexpr double kCmWidest = 20;
    return QString::number(std::clamp(kCmMargin + kCmPerCharacter * double(iCharacters), kCmDefault, kCmWidest), 'f',
                           2) +
           "cm";
}

void vWriteCell(QXmlStreamWriter& xml, QString sText, std::optional<double> number)
{
    xml.writeStartElement(kTable, "table-cell");
    if (number)
    {
        xml.writeAttribute(kTable, "style-name", FormOf(sText).sCellStyle());
        xml.writeAttribute(kOffice, "value-type", "float");
        xml.writeAttribute(kOffice, "value", sText.trimmed());
    }
    else if (!sText.isEmpty())
        xml.writeAttribute(kOffice, "value-type", "string");
    // XML cannot carry control characters.
    if (!sText.removeIf([](QChar c) { return c < ' '; }).isEmpty())
        xml.writeTextElement(kText, "p", sText);
    xml.writeEndElement();
}
} // namespace

CSheet CSheet::FromText(const QString& sText)
{
    QStringList lines = QString(sText).remove('\r').remove(QChar::Null).split('\n');
    if (lines.back().isEmpty())
        lines.pop_back();

    CSheet sheet;
    for (QString& sLine : lines)
    {
        if (sLine.endsWith('\t'))
            sLine.chop(1);
        const QStringList& row = sheet.m_rows.emplace_back(sLine.split('\t'));
        sheet.m_iColumns = std::max(sheet.m_iColumns, int(row.size()));
    }
    return sheet;
}

QString CSheet::sEntry(int iRow, int iColumn) const
{
    return iRow < iRows() ? m_rows[iRow].value(iColumn) : QString();
}

void CSheet::vSetEntry(int iRow, int iColumn, const QString& sEntry)
{
    m_rows.resize(std::max(iRows(), iRow + 1));
    m_iColumns = std::max(m_iColumns, iColumn + 1);
    QStringList& row = m_rows[iRow];
    row.resize(std::max(int(row.size()), iColumn + 1));
    row[iColumn] = sEntry;
}

QString CSheet::sShown(int iRow, int iColumn) const
{
    const QString sText = sEntry(iRow, iColumn);
    return sText.startsWith('\'') ? sText.mid(1) : sText;
}

std::optional<double> CSheet::Number(int iRow, int iColumn) const
{
    return ParseNumber(sEntry(iRow, iColumn));
}

QByteArray CSheet::ToOpenDocument() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(kOffice, "office");
    xml.writeNamespace(kTable, "table");
    xml.writeNamespace(kText, "text");
    xml.writeNamespace(kStyle, "style");
    xml.writeNamespace(kNumber, "number");
    xml.writeStartElement(kOffice, "document");
    xml.writeAttribute(kOffice, "version", "1.2");
    xml.writeAttribute(kOffice, "mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    vWriteStyles(xml);
    xml.writeStartElement(kOffice, "body");
    xml.writeStartElement(kOffice, "spreadsheet");
    xml.writeStartElement(kTable, "table");
    xml.writeAttribute(kTable, "name", "Report");
    for (int iColumn = 0; iColumn < std::max(m_iColumns, 1); ++iColumn)
    {
        xml.writeEmptyElement(kTable, "table-column");
        xml.writeAttribute(kTable, "style-name", "co" + QString::number(iColumn + 1));
    }
    for (int iRow = 0; iRow < iRows(); ++iRow)
    {
        xml.writeStartElement(kTable, "table-row");
        for (int iColumn = 0; iColumn < std::max(int(m_rows[iRow].size()), 1); ++iColumn)
            vWriteCell(xml, sShown(iRow, iColumn), Number(iRow, iColumn));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

void CSheet::vWriteStyles(QXmlStreamWriter& xml) const
{
    std::set<SNumberForm> forms;
    std::vector<qsizetype> widths(std::max(m_iColumns, 1), 0);
    for (int iRow = 0; iRow < iRows(); ++iRow)
        for (int iColumn = 0; iColumn < int(m_rows[iRow].size()); ++iColumn)
        {
            widths[iColumn] = std::max(widths[iColumn], sShown(iRow, iColumn).size());
            if (Number(iRow, iColumn))
                forms.insert(FormOf(sShown(iRow, iColumn)));
        }

    xml.writeStartElement(kOffice, "automatic-styles");
    for (int iColumn = 0; iColumn < int(widths.size()); ++iColumn)
    {
        xml.writeStartElement(kStyle, "style");
        xml.writeAttribute(kStyle, "name", "co" + QString::number(iColumn + 1));
        xml.writeAttribute(kStyle, "family", "table-column");
        xml.writeEmptyElement(kStyle, "table-column-properties");
        xml.writeAttribute(kStyle, "column-width", sColumnWidth(widths[iColumn]));
        xml.writeEndElement();
    }
    for (const SNumberForm& form : forms)
    {
        xml.writeStartElement(kNumber, "number-style");
        xml.writeAttribute(kStyle, "name", form.sDataStyle());
        xml.writeEmptyElement(kNumber, form.bScientific ? "scientific-number" : "number");
        xml.writeAttribute(kNumber, "decimal-places", QString::number(form.iDecimals));
        xml.writeAttribute(kNumber, "min-integer-digits", "1");
        if (form.bScientific)
            xml.writeAttribute(kNumber, "min-exponent-digits", "2");
        xml.writeEndElement();

        xml.writeEmptyElement(kStyle, "style");
        xml.writeAttribute(kStyle, "name", form.sCellStyle());
        xml.writeAttribute(kStyle, "family", "table-cell");
        xml.writeAttribute(kStyle, "data-style-name", form.sDataStyle());
    }
    xml.writeEndElement();
}

void CSheet::vFields(CFields& f)
{
    f("Rows", m_rows);
    if (!f.bIsLoading())
        return;
    m_iColumns = 0;
    for (const QStringList& row : m_rows)
        m_iColumns = std::max(m_iColumns, int(row.size()));
}

QString sGetColumnLetters(int iColumn)
{
    constexpr int kLetters = 26;
    QString sLetters;
    for (; iColumn > 0; iColumn = (iColumn - 1) / kLetters)
        sLetters.prepend(QChar('A' + (iColumn - 1) % kLetters));
    return sLetters;
}
