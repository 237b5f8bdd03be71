#pragma once

// What new graphs start from. Each record reads the saved values when it is made, and writes them with vSave.

#include "libs/graph/GraphStyle.h"

#include <array>
#include <vector>

enum class GridIncrement
{
    Major = 0,
    Half = 1,
    Tenth = 2,
};

/// The names of the grid increments, in the order of their values.
QStringList GridIncrementNames();

struct CGraphVectorOptions
{
    CGraphVectorOptions();
    void vSave();
    void vFields(CFields& f);

    bool m_bShowGrid = true;
    GridIncrement m_eGridIncrement = GridIncrement::Major;
};

struct CGraphViewOptions
{
    CGraphViewOptions();
    void vSave();
    void vFields(CFields& f);

    bool m_bShowTrace = true;
};

/// The colours and line widths that the traces of an overlay take in turn.
struct CDefaultGraphColors
{
    static constexpr int kCount = 12;

    CDefaultGraphColors();
    void vResetDefaults();
    void vSave();
    void vFields(CFields& f);

    std::array<QColor, kCount> m_colors;
    std::array<int, kCount> m_widths; ///< Entries of CLineWidthComboBox.
};

inline constexpr int kNumStdLines = 3;

/// The files of one standard line: a reference curve drawn on a graph, and a factor that corrects it.
struct SStdLineSlot
{
    bool bUsed = false;
    QString sFile;
    bool bUseFactor = false;
    QString sFactorFile;

    void vFields(CFields& f);
    bool operator==(const SStdLineSlot&) const = default;
};

struct CStdLineOptions
{
    CStdLineOptions();
    void vSave();
    void vFields(CFields& f);

    std::array<SStdLineSlot, kNumStdLines> m_slots;
};

struct CStdLineTypeOptions
{
    CStdLineTypeOptions();
    void vSave();
    void vFields(CFields& f);

    std::array<SGraphStyle, kNumStdLines> m_styles;
};
