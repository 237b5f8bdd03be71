#pragma once

#include <QByteArray>
#include <QIODevice>

/// Collects the text of an export and hands it to the device in large pieces, the last when it is destroyed.
class CTextWriter
{
public:
    explicit CTextWriter(QIODevice& out) : m_out(out) {}
    CTextWriter(const CTextWriter&) = delete;
    CTextWriter& operator=(const CTextWriter&) = delete;
    ~CTextWriter() { vFlush(); }

    void vPut(char c) { m_text.push_back(c); }
    void vPut(const QString& sText) { m_text += sText.toStdString(); }
    /// The same text as UVDATASTREX gives, without making a string for each of millions of values.
    void vPutFixed(double dValue, int iDecimals);
    void vEndLine();

private:
    void vFlush();

    QIODevice& m_out;
    std::string m_text;
};
