#pragma once

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <string_view>

/// Collects the text of an export and hands it to the device in large pieces, the last when it is destroyed.
class CTextWriter
{
public:
    explicit CTextWriter(QIODevice& out) : m_out(out) {}
    CTextWriter(const CTextWriter&) = delete;
    CTextWriter& operator=(const CTextWriter&) = delete;
    ~CTextWriter() { vFlush(); }

    void vPut(char c)
    {
        if (m_iUsed == kPieceSize)
            vFlush();
        m_pPiece[m_iUsed++] = c;
    }
    void vPut(std::string_view text);
    void vPut(const QString& sText) { vPut(std::string_view(sText.toStdString())); }
    /// The same text as UVDATASTREX gives, without making a string for each of millions of values.
    void vPutFixed(double dValue, int iDecimals);
    void vEndLine() { vPut('\n'); }

private:
    static constexpr std::size_t kPieceSize = 1 << 18;

    void vFlush();

    QIODevice& m_out;
    std::unique_ptr<char[]> m_pPiece = std::make_unique_for_overwrite<char[]>(kPieceSize);
    std::size_t m_iUsed = 0;
};
