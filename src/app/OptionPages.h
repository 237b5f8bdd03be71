#pragma once

// The application's own tabs of the Options sheet. Each holds the saved options that it edits, and writes them in
// OnApply; so Cancel, or a tab that was never opened, changes nothing.

#include "app/DocTypes.h"
#include "framework/PropertySheet.h"
#include "libs/graph/GraphOptions.h"
#include "libs/method/MethodOptions.h"
#include "libs/processing/ProcessOptions.h"
#include "libs/quantitation/Calibration.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/utility/LogFont.h"

class CLineWidthComboBox;
class CVantrel;
class QTreeWidget;

inline const QString kWaveFileOpenTypeSetting = "WaveFileOpenType";
inline const QString kFileNameSuffixSetting = "FileNameSuffixSeqNum";

void vRegisterOptionPages(CVantrel& app);

class CDisplayOptionsProp : public CPropertyPage
{
public:
    CDisplayOptionsProp();

private:
    bool OnApply() override;

    CGraphVectorOptions m_graph;
    CGraphViewOptions m_view;
    CDataDisplayOptions m_display;
};

class CFontOptionsProp : public CPropertyPage
{
public:
    CFontOptionsProp();

private:
    void vAddFont(const QString& sTitle, const QString& sButton, CLogFont& font, bool bForPrinter);
    bool OnApply() override;

    CDefaultLogFont m_displayFont;
    CDefaultPrintLogFont m_printerFont;
};

class CColorOptionsProp : public CPropertyPage
{
public:
    CColorOptionsProp();

private:
    /// -1 while no row is selected.
    int iSelectedRow() const;
    void OnSelectColor();
    void vShowColors();
    bool OnApply() override;

    CDefaultGraphColors m_colors;
    QTreeWidget* m_pList;
    CLineWidthComboBox* m_pStyle;
};

class CProcessingOptionsProp : public CPropertyPage
{
public:
    CProcessingOptionsProp();

private:
    bool OnApply() override;

    CAreaOptions m_area;
    CCalibOptions m_calibration;
    CSmoothOptions m_smooth;
    CDerivativeOptions m_derivative;
    CHighAbsorbanceOptions m_highAbsorbance;
    CPeakTableOptions m_peakTable;
};

class CFileTypeSelectProp : public CPropertyPage
{
public:
    CFileTypeSelectProp();

private:
    bool OnApply() override;

    WaveOpenType m_iOpenType;
    bool m_bSuffixSeqNum;
};

class CMethodOptionProp : public CPropertyPage
{
public:
    CMethodOptionProp();

private:
    bool OnApply() override;

    CMethodOption m_option;
};

class CReportOptionsProp : public CPropertyPage
{
public:
    CReportOptionsProp();

private:
    bool OnApply() override;

    CReportOptions m_options;
};
