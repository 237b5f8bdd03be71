#pragma once

#include "modes/appli/Results.h"
#include "tools/ScanPane.h"

/// The result pane of a calculation mode. It calculates afresh at every update, and warns of data that do not suit
/// only after something that the analyst did: vRefill, or an update with CScanDoc::kHintProcessed.
class CResultView : public CScanPane
{
public:
    /// What Copy and a drag of the border carry.
    QString sGetResultText() const { return sGetText(); }
    /// Shows the results again, with their warnings.
    void vRefill() { vShowResults(true); }
    /// The analyst changed a setting of the results that the file keeps: the window has changed, and shows them again.
    void vSettingChanged();

    void OnUpdate(CView* pSender, int iHint) override;

protected:
    /// The flag is the application's for this mode; while it is clear there are no warnings at all.
    explicit CResultView(const bool& bModeWarns) : m_bModeWarns(bModeWarns) {}

    /// What the table is to show. A table without headings has no heading line.
    virtual CResultRows ShownResults() = 0;

    void vFill() override { vShowResults(false); }
    void vMapCommands() override;

private:
    void vShowResults(bool bWarn);
    void OnEditProperties();

    const bool& m_bModeWarns;
    bool m_bAskedFor = false; ///< The running update follows the analyst's own command.
};

/// A result pane that shows one visible spectrum, chosen from a list, and copies and prints all, hidden or not.
class CSpectrumResultView : public CResultView
{
public:
    QString sGetText() const override;
    /// Goes back to the first visible spectrum, and shows the variables of the form.
    void OnUpdate(CView* pSender, int iHint) override;

protected:
    /// Begins the form with the list of spectra. The text has a line of that many blank column titles.
    CSpectrumResultView(const bool& bModeWarns, int iColumns);

    virtual CResultRows Results(const CUVScanData& data, ResultUse eUse) const = 0;
    /// A line that follows the name of each spectrum in the text and on the page; none when empty.
    virtual QString sConditionLine(ResultUse /*eUse*/) const { return {}; }

    CResultRows ShownResults() override;
    void vPrint(CStrip& strip) const override;

private:
    CChoices<int> VisibleSpectra() const;

    int m_iColumns;
    int m_iSpectrum = -1;
};
