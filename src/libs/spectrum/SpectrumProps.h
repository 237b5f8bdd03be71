#pragma once

// The property pages of a scan document. Those that edit apply themselves when their sheet is applied, mark the
// document as modified if they changed its data, and update its views.

#include "framework/PropertySheet.h"
#include "libs/spectrum/UVSpectrumVector.h"

class CNameChooser;
class QListWidget;
enum class OptionMode;

/// "Information": the names and comments of the spectra, and when and by whom they were measured.
class CSpectrumInfoProp : public CPropertyPage
{
public:
    explicit CSpectrumInfoProp(CUVSpectrumVector& spectra);

protected:
    bool OnApply() override;

private:
    struct SEntry
    {
        QString sName;
        QString sComment;
        double dConc = 0;

        bool operator==(const SEntry&) const = default;
    };

    static SEntry EntryOf(const CUVScanData& data) { return {data.m_sName, data.m_sComment, data.dGetConc()}; }
    void vShow(int iSpectrum);

    CUVSpectrumVector& m_spectra;
    CNameChooser* m_pChooser = nullptr;
    std::vector<SEntry> m_entries;
    SEntry m_shown;
    int m_iShown = 0;
};

/// A page that lists facts about the chosen spectrum.
class CSpectrumListProp : public CPropertyPage
{
protected:
    CSpectrumListProp(const QString& sTitle, const CUVSpectrumVector& spectra,
                      std::function<STextTable(const CUVScanData&)> list);
};

/// "Instrument": the instrument and the measuring conditions.
class CSpectrumInstProp : public CSpectrumListProp
{
public:
    explicit CSpectrumInstProp(const CUVSpectrumVector& spectra);
};

/// "Options": the settings of the sampling device.
class CSpectrumOptProp : public CSpectrumListProp
{
public:
    explicit CSpectrumOptProp(const CUVSpectrumVector& spectra);
};

/// "Processing": the steps that a spectrum has been through.
class CSpectrumProcessProp : public CSpectrumListProp
{
public:
    explicit CSpectrumProcessProp(const CUVSpectrumVector& spectra);
};

/// "Display Spectra": which spectra are visible.
class CStackedCellsProp : public CPropertyPage
{
public:
    explicit CStackedCellsProp(CUVSpectrumVector& spectra);

protected:
    bool OnKillActive() override;
    bool OnApply() override;

private:
    void vCheckAll(bool bChecked);

    CUVSpectrumVector& m_spectra;
    QListWidget* m_pList;
};

/// Adds the page "Report", whose settings go to every spectrum. It also offers the items of a calculation mode.
void vAddSpectrumReptProp(CPropertySheet& sheet, CUVSpectrumVector& spectra, OptionMode iOptionMode = {});

// The sheets that the panes of a scan window share. They show nothing for data that are still being measured, and
// answer true after OK.

/// "Spectrum Properties" as the table panes show it: font, information, instrument, options, processing, report.
bool bEditDataProperties(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);
/// "Sample/Comment".
bool bEditSampleComment(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);
/// "Display Spectra".
bool bEditVisibleSpectra(CUVSpectrumVector& spectra, QWidget* pParent = nullptr);
