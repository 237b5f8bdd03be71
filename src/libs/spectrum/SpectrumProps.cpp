#include "libs/spectrum/SpectrumProps.h"

#include "framework/Command.h"
#include "framework/MessageBox.h"
#include "framework/TextFit.h"
#include "libs/graph/GraphProps.h"
#include "libs/method/MethodReportProp.h"
#include "libs/spectrum/FieldList.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/spectrum/Strings.h"

#include <QListWidget>
#include <QPainter>

namespace
{

constexpr int kMaxNameLength = 255;

QString sListName(const CUVSpectrumVector& spectra, int iIndex)
{
    return QString::number(iIndex + 1) + ": " + sShortened(spectra.DataAt(iIndex).GetNameForGraph(), kMostInChooser);
}

/// The list of spectra at the top of a page; a lone spectrum needs none.
CNameChooser* pAddSpectrumChooser(CForm& form, const CUVSpectrumVector& spectra, std::function<void(int)> onChosen)
{
    if (spectra.GetSize() < 2)
        return nullptr;
    const auto names = [&spectra] {
        QStringList list;
        for (int i = 0; i < spectra.GetSize(); ++i)
            list << sListName(spectra, i);
        return list;
    };
    return &AddChooser(form, "S&pectrum:", names, std::move(onChosen));
}

QIcon TraceIcon(const CGraph2D& trace, const QWidget& widget)
{
    const QRect rect(0, 0, 32, 12);
    QPixmap picture(rect.size() * widget.devicePixelRatio());
    picture.setDevicePixelRatio(widget.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    trace.Style().vDrawSample(painter, rect, 1);
    painter.end();
    return picture;
}

template <class TPage>
bool bRunPage(const QString& sTitle, CUVSpectrumVector& spectra, QWidget* pParent)
{
    if (!spectra.bHasFinishedData())
        return false;
    CPropertySheet sheet(sTitle);
    sheet.vOfferApply();
    sheet.AddPage<TPage>(spectra);
    return sheet.DoModal(pParent);
}

} // namespace

CSpectrumInfoProp::CSpectrumInfoProp(CUVSpectrumVector& spectra)
    : CPropertyPage("Information", int(Command::Properties)), m_spectra(spectra)
{
    for (const CUVScanData* pData : spectra.AllData())
        m_entries.push_back(EntryOf(*pData));
    m_shown = m_entries.at(0);
    const auto Data = [this]() -> const CUVScanData& { return m_spectra.DataAt(m_iShown); };

    m_pChooser = pAddSpectrumChooser(Form(), spectra, [this](int iChosen) { vShow(iChosen); });
    Form().Text("&Sample:", m_shown.sName, kMaxNameLength);
    Form().MultiLine("&Comment:", m_shown.sComment);
    Form()
        .Ranged("Co&ncentration:", m_shown.dConc, 0.0, 1e9)
        .Unit("mol/L")
        .Step(0)
        .VisibleIf([Data] { return !Data().bIsTimeScan() && !bIsEnergyMode(Data().eGetYMode()); })
        .EnabledIf([Data] { return Data().bCanSetConc() && !bIsAbsorptivityMode(Data().eGetYMode()); });
    Form().Value("File name:", [Data] { return Data().m_sFileName; });
    Form().Value("Run date:", [Data] { return Data().m_sDateTime; });
    Form().Value("Vial:", [Data] { return CRT900Parameters::sVialsText({Data().m_iVial}); }).VisibleIf([Data] {
        return Data().InstParam().m_iSamplingDevice == SamplingDevice::AutoSampler;
    });
    Form().Value("Operator:", [Data] { return Data().m_run.m_sOperator; });
}

void CSpectrumInfoProp::vShow(int iSpectrum)
{
    m_entries[m_iShown] = m_shown;
    m_iShown = iSpectrum;
    m_shown = m_entries[m_iShown];
    UpdateData(false);
}

bool CSpectrumInfoProp::OnApply()
{
    m_entries[m_iShown] = m_shown;
    for (int i = 0; const SEntry& entry : m_entries)
    {
        CUVScanData& data = m_spectra.DataAt(i++);
        if (entry == EntryOf(data))
            continue;
        data.m_sName = entry.sName;
        data.m_sComment = entry.sComment;
        data.vSetConc(entry.dConc);
        m_spectra.SetModifiedFlag();
    }
    m_spectra.UpdateAllViews();
    if (m_pChooser)
        m_pChooser->vRefresh();
    return true;
}

CSpectrumListProp::CSpectrumListProp(const QString& sTitle, const CUVSpectrumVector& spectra,
                                     std::function<STextTable(const CUVScanData&)> list)
    : CPropertyPage(sTitle, int(Command::Properties))
{
    auto* pFields = new CFieldList;
    const auto vShow = [pFields, &spectra, list](int iChosen) { pFields->vShow(list(spectra.DataAt(iChosen))); };
    pAddSpectrumChooser(Form(), spectra, vShow);
    Form().Add(pFields, 1);
    vShow(0);
}

CSpectrumInstProp::CSpectrumInstProp(const CUVSpectrumVector& spectra)
    : CSpectrumListProp("Instrument", spectra, [&spectra](const CUVScanData& data) {
          STextTable fields = InstrumentFields(data);
          std::ranges::copy(ConditionFields(data, spectra.sMeasurementType()).rows, std::back_inserter(fields.rows));
          return fields;
      })
{
}

CSpectrumOptProp::CSpectrumOptProp(const CUVSpectrumVector& spectra)
    : CSpectrumListProp("Options", spectra, AccessoryFields)
{
}

CSpectrumProcessProp::CSpectrumProcessProp(const CUVSpectrumVector& spectra)
    : CSpectrumListProp("Processing", spectra, ProcessFields)
{
}

CStackedCellsProp::CStackedCellsProp(CUVSpectrumVector& spectra)
    : CPropertyPage(IDS_DISPLAY_SPECTRA, int(Command::VisibleSpectra)), m_spectra(spectra), m_pList(new QListWidget)
{
    m_pList->setIconSize({32, 12});
    for (int i = 0; i < spectra.GetSize(); ++i)
    {
        auto* pItem = new QListWidgetItem(TraceIcon(spectra.GetAt(i), *this), sListName(spectra, i), m_pList);
        pItem->setCheckState(spectra.GetAt(i).bIsVisible() ? Qt::Checked : Qt::Unchecked);
    }
    connect(m_pList, &QListWidget::itemChanged, this, [this] { SetModified(); });

    Form().Add(m_pList, 1);
    CForm& buttons = Form().Inline();
    buttons.Button("&Select All", [this] { vCheckAll(true); });
    buttons.Button("C&lear All", [this] { vCheckAll(false); });
}

void CStackedCellsProp::vCheckAll(bool bChecked)
{
    for (int i = 0; i < m_pList->count(); ++i)
        m_pList->item(i)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

bool CStackedCellsProp::OnKillActive()
{
    int iChecked = 0;
    for (int i = 0; i < m_pList->count(); ++i)
        iChecked += m_pList->item(i)->checkState() == Qt::Checked ? 1 : 0;

    const bool bTooMany = iChecked > kMostArrangedPlots && m_spectra.bIsArranged();
    if (iChecked > 0 && !bTooMany)
        return true;
    vWarn(bTooMany ? sFormat("At most %d spectra can be stacked or tiled.", kMostArrangedPlots)
                   : "Select at least one spectrum.");
    return false;
}

bool CStackedCellsProp::OnApply()
{
    for (int i = 0; i < m_pList->count(); ++i)
        m_spectra.GetAt(i).vSetVisible(m_pList->item(i)->checkState() == Qt::Checked);
    m_spectra.UpdateAllViews();
    return true;
}

void vAddSpectrumReptProp(CPropertySheet& sheet, CUVSpectrumVector& spectra, OptionMode iOptionMode)
{
    const CUVScanData& first = spectra.DataAt(0);
    const auto vApply = [&spectra](const CMethodReportParam& report) { spectra.vSetReportParam(report); };
    sheet.AddPage<CMethodReportProp>(first.ReportParam(), first.InstParam(), vApply, spectra.bIsGLP(), iOptionMode);
}

bool bEditDataProperties(CUVSpectrumVector& spectra, QWidget* pParent)
{
    if (!spectra.bHasFinishedData())
        return false;
    CPropertySheet sheet(IDS_SPECTRUM_PROPERTIES);
    sheet.vOfferApply();
    sheet.AddPage<CGraphFontProp>(spectra);
    sheet.AddPage<CSpectrumInfoProp>(spectra);
    sheet.AddPage<CSpectrumInstProp>(spectra);
    if (spectra.bHasOptionParam())
        sheet.AddPage<CSpectrumOptProp>(spectra);
    sheet.AddPage<CSpectrumProcessProp>(spectra);
    if (spectra.bHasReportPage())
        vAddSpectrumReptProp(sheet, spectra);
    return sheet.DoModal(pParent);
}

bool bEditSampleComment(CUVSpectrumVector& spectra, QWidget* pParent)
{
    return bRunPage<CSpectrumInfoProp>(IDS_SAMPLE_COMMENT, spectra, pParent);
}

bool bEditVisibleSpectra(CUVSpectrumVector& spectra, QWidget* pParent)
{
    return bRunPage<CStackedCellsProp>(IDS_DISPLAY_SPECTRA, spectra, pParent);
}
