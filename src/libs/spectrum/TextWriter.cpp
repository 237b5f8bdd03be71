#include "libs/spectrum/TextWriter.h"

#include "framework/Numbers.h"
#include "libs/utility/NumberText.h"

#include <array>
#include <cmath>

void CTextWriter::vPutFixed(double dValue, int iDecimals)
{
    static constexpr std::array kScales{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    constexpr double kLargestScaled = 1e9;
    if (iDecimals < 0 || iDecimals >= std::ssize(kScales) || !(std::abs(dValue) * kScales[iDecimals] < kLargestScaled))
    {
        vPut(UVDATASTREX(dValue, iDecimals));
        return;
    }

    const int iScaled = iRoundHalfAway(dValue * kScales[iDecimals]);
    std::array<char, 16> digits;
    auto first = digits.end();
    for (int iRest = std::abs(iScaled), iPlace = 0; iRest > 0 || iPlace <= iDecimals; iRest /= 10, ++iPlace)
    {
        if (iPlace == iDecimals && iPlace > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + iRest % 10);
    }
    if (iScaled < 0)
        *--first = '-';
    m_text.append(first, static_cast<std::size_t>(digits.end() - first));
}

void CTextWriter::vEndLine()
{
    constexpr std::size_t kPieceSize = 1 << 16;
    vPut('\n');
    if (m_text.size() >= kPieceSize)
        vFlush();
}

void CTextWriter::vFlush()
{
    m_out.write(m_text.data(), std::ssize(m_text));
    m_text.clear();
}
