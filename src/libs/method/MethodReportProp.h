#pragma once

#include "libs/method/MethodReportParam.h"
#include "libs/method/editor/EditorPage.h"

#include <functional>

struct CUVMethod;
enum class OptionMode;

/// The page "Report". It offers the items of the measurement mode.
class CMethodReportProp : public CEditorPage
{
public:
    /// For measured data: it edits a copy, and hands that to `apply` on OK. The reports of GLP/GMP data are always
    /// printed, and have no items to choose beyond the common ones.
    CMethodReportProp(const CMethodReportParam& report, const CUVInstrParameters& instr,
                      std::function<void(const CMethodReportParam&)> apply, bool bGLP = false,
                      OptionMode iOptionMode = {});
    /// For the method editor, whose working copy it changes as the user types.
    explicit CMethodReportProp(CUVMethod& method);

private:
    enum class Output
    {
        Printer,
        Sheet,
        Template
    };

    bool OnApply() override;
    void vBuild(bool bGLP);
    void vAddOutput(CForm& form, bool bGLP);
    void vAddItems(CForm& form, bool bGLP);
    void vAddDataList(CForm& form);
    bool bIsTime() const { return m_instr.m_iMeasMode == MeasMode::TimeScan; }
    bool bIsScan() const { return bIsTime() || m_instr.m_iMeasMode == MeasMode::WavelengthScan; }
    QString sXUnit() const;

    CMethodReportParam m_ownReport;
    CUVInstrParameters m_ownInstr;
    OptionMode m_iOwnOptionMode{};
    const OptionMode& m_iOptionMode = m_iOwnOptionMode;
    CMethodReportParam& m_report = m_ownReport;
    const CUVInstrParameters& m_instr = m_ownInstr;
    std::function<void(const CMethodReportParam&)> m_apply;
    Output m_iOutput = Output::Printer;
};
