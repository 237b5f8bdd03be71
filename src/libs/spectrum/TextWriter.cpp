#include "libs/spectrum/TextWriter.h"

#include "framework/Numbers.h"
#include "libs/utility/NumberText.h"

#include <array>
#include <cmath>
#include <cstring>

namespace
{

/// "00" to "99", so that each division by 100 gives two digits at once.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i)
    {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

/// Writes the digits of iValue backwards, ending just before pEnd, and gives where they begin.
char* pDigitsBefore(char* pEnd, unsigned iValue)
{
    for (; iValue >= 100; iValue /= 100)
    {
        pEnd -= 2;
        std::memcpy(pEnd, &kDigitPairs[2 * (iValue % 100)], 2);
    }
    if (iValue >= 10)
    {
        pEnd -= 2;
        std::memcpy(pEnd, &kDigitPairs[2 * iValue], 2);
    }
    else
        *--pEnd = static_cast<char>('0' + iValue);
    return pEnd;
}

std::size_t iDigitCount(unsigned iValue)
{
    std::size_t nDigits = 1;
    for (; iValue >= 100; iValue /= 100)
        nDigits += 2;
    return nDigits + (iValue >= 10);
}

} // namespace

void CTextWriter::vPut(std::string_view text)
{
    if (text.size() > kPieceSize - m_iUsed)
    {
        vFlush();
        if (text.size() > kPieceSize)
        {
            m_out.write(text.data(), std::ssize(text));
            return;
        }
    }
    std::memcpy(m_pPiece.get() + m_iUsed, text.data(), text.size());
    m_iUsed += text.size();
}

void CTextWriter::vPutFixed(double dValue, int iDecimals)
{
    static constexpr std::array kScales{1,       10,        100,        1000,        10'000,
                                        100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
    constexpr double kLargestScaled = 1e9;
    if (iDecimals < 0 || iDecimals >= std::ssize(kScales) || !(std::abs(dValue) * kScales[iDecimals] < kLargestScaled))
    {
        vPut(UVDATASTREX(dValue, iDecimals));
        return;
    }

    const int iScaled = iRoundHalfAway(dValue * kScales[iDecimals]);
    const auto iMagnitude = static_cast<unsigned>(std::abs(iScaled));
    const auto iScale = static_cast<unsigned>(kScales[iDecimals]);
    const unsigned iWhole = iMagnitude / iScale;

    // Built backwards from its end, in place: a sign, the whole digits, and the point with the fraction.
    const std::size_t iLength =
        std::size_t(iScaled < 0) + iDigitCount(iWhole) + (iDecimals > 0 ? std::size_t(iDecimals) + 1 : 0);
    if (iLength > kPieceSize - m_iUsed)
        vFlush();
    char* const pEnd = m_pPiece.get() + m_iUsed + iLength;
    char* pFirst = pEnd;
    if (iDecimals > 0)
    {
        // The fraction keeps its leading zeros.
        char* const pPoint = pEnd - iDecimals;
        std::memset(pPoint, '0', static_cast<std::size_t>(iDecimals));
        if (const unsigned iFraction = iMagnitude % iScale; iFraction > 0)
            pDigitsBefore(pEnd, iFraction);
        pFirst = pPoint;
        *--pFirst = '.';
    }
    pFirst = pDigitsBefore(pFirst, iWhole);
    if (iScaled < 0)
        *--pFirst = '-';
    m_iUsed += iLength;
}

void CTextWriter::vFlush()
{
    m_out.write(m_pPiece.get(), static_cast<qint64>(m_iUsed));
    m_iUsed = 0;
}
