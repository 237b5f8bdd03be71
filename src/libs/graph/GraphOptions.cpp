#include "libs/graph/GraphOptions.h"

#include "framework/Profile.h"
#include "libs/utility/LineWidthComboBox.h"

namespace
{

const char* const kGraphSection = "Graph";
const char* const kColorSection = "Graph/Colors";
const char* const kStdLineSection = "Graph/StandardLines";

// Dark enough for thin lines on white; neighbours differ in lightness as well as in hue.
constexpr QRgb kDefaultColors[CDefaultGraphColors::kCount] = {
    0x1261B5, 0xD6402B, 0x128A4B, 0xE69500, 0x8038B8, 0x00A9C0,
    0x8A5423, 0xE0569F, 0x262626, 0x8CA815, 0x7A8796, 0x8E1340,
};

} // namespace

QStringList GridIncrementNames()
{
    return {"Major tics only", "Major + half tics", "Major + tenth tics"};
}

CGraphVectorOptions::CGraphVectorOptions()
{
    CProfile(kGraphSection).vLoad(*this);
}

void CGraphVectorOptions::vSave()
{
    CProfile(kGraphSection).vSave(*this);
}

void CGraphVectorOptions::vFields(CFields& f)
{
    f("ShowGrid", m_bShowGrid);
    f("GridIncrement", m_eGridIncrement, GridIncrement::Major, GridIncrement::Tenth);
}

CGraphViewOptions::CGraphViewOptions()
{
    CProfile(kGraphSection).vLoad(*this);
}

void CGraphViewOptions::vSave()
{
    CProfile(kGraphSection).vSave(*this);
}

void CGraphViewOptions::vFields(CFields& f)
{
    f("ShowTrace", m_bShowTrace);
}

CDefaultGraphColors::CDefaultGraphColors()
{
    vResetDefaults();
    CProfile(kColorSection).vLoad(*this);
}

void CDefaultGraphColors::vResetDefaults()
{
    std::ranges::copy(kDefaultColors, m_colors.begin());
    m_widths.fill(1);
}

void CDefaultGraphColors::vSave()
{
    CProfile(kColorSection).vSave(*this);
}

void CDefaultGraphColors::vFields(CFields& f)
{
    for (int i = 0; i < kCount; ++i)
    {
        f(QString("Color%1").arg(i + 1), m_colors[i]);
        f(QString("Width%1").arg(i + 1), m_widths[i], 0, CLineWidthComboBox::kMaxWidth);
    }
}

void SStdLineSlot::vFields(CFields& f)
{
    f("Used", bUsed);
    f("File", sFile);
    f("UseFactor", bUseFactor);
    f("FactorFile", sFactorFile);
}

CStdLineOptions::CStdLineOptions()
{
    CProfile(kStdLineSection).vLoad(*this);
}

void CStdLineOptions::vSave()
{
    CProfile(kStdLineSection).vSave(*this);
}

void CStdLineOptions::vFields(CFields& f)
{
    for (int i = 0; i < kNumStdLines; ++i)
        f(QString("Files%1").arg(i + 1), m_slots[i]);
}

CStdLineTypeOptions::CStdLineTypeOptions()
    // Colours that no trace has by default, so that a reference is never taken for a spectrum.
    : m_styles{{{.color = QColor(0x00, 0x00, 0xC0), .lineStyle = LineStyle::Dash},
                {.color = QColor(0x60, 0x60, 0x00), .lineStyle = LineStyle::DashDot},
                {.color = QColor(0xC0, 0x00, 0xC0), .lineStyle = LineStyle::Dot}}}
{
    CProfile(kStdLineSection).vLoad(*this);
}

void CStdLineTypeOptions::vSave()
{
    CProfile(kStdLineSection).vSave(*this);
}

void CStdLineTypeOptions::vFields(CFields& f)
{
    for (int i = 0; i < kNumStdLines; ++i)
        f(QString("Style%1").arg(i + 1), m_styles[i]);
}
