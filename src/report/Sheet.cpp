#include "report/Sheet.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"

#include <QXmlStreamWriter>

namespace
{
const QString kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

void vWriteCell(QXmlStreamWriter& xml, QString sText, std::optional<double> number)
{
    xml.writeStartElement(kTable, "table-cell");
    if (number)
    {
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
    xml.writeStartElement(kOffice, "document");
    xml.writeAttribute(kOffice, "version", "1.2");
    xml.writeAttribute(kOffice, "mimetype", "application/vnd.oasis.opendocument.spreadsheet");
    xml.writeStartElement(kOffice, "body");
    xml.writeStartElement(kOffice, "spreadsheet");
    xml.writeStartElement(kTable, "table");
    xml.writeAttribute(kTable, "name", "Report");
    xml.writeEmptyElement(kTable, "table-column");
    xml.writeAttribute(kTable, "number-columns-repeated", QString::number(std::max(m_iColumns, 1)));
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
