#pragma once

// The pages of the three standard lines. With a document they edit its lines; without, the saved ones that new
// graphs start from. They store nothing unless something was changed.

#include "libs/graph/GraphProps.h"

class CUVSpectrumVector;

/// "Standard line": the files of the lines and of their correction factors.
class CStandardLineProp : public CPropertyPage
{
public:
    explicit CStandardLineProp(CUVSpectrumVector* pSpectra = nullptr);

protected:
    bool OnKillActive() override;
    bool OnApply() override;

private:
    /// One row of the page.
    struct SFileRow
    {
        bool* pUsed;
        QString* pFile;
        const SStdLineSlot* pSlot;
        bool bFactor;
        CField* pSelectButton = nullptr;
    };

    void vAddRows(const QString& sTitle, bool bFactor);
    void OnSelect(const SFileRow& row);

    CUVSpectrumVector* m_pSpectra;
    std::array<SStdLineSlot, kNumStdLines> m_slots;
    std::vector<SFileRow> m_rows;
};

/// "Standard lines/points": how the lines are drawn.
class CStdLineTypeProp : public CGraphLineProp
{
public:
    explicit CStdLineTypeProp(CUVSpectrumVector* pSpectra = nullptr);

protected:
    bool OnApply() override;

private:
    CUVSpectrumVector* m_pSpectra;
};
