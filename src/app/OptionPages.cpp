#include "app/OptionPages.h"

#include "app/StartupOptionsProp.h"
#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/device/UVInstrument.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/LineWidthComboBox.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace
{
CChoices<int> Numbers(int iFirst, int iLast, int iStep = 1)
{
    CChoices<int> choices;
    for (int i = iFirst; i <= iLast; i += iStep)
        choices.emplace_back(QString::number(i), i);
    return choices;
}

/// Paints the colour and the line of each row.
class CColorRowDelegate : public QStyledItemDelegate
{
public:
    enum Column
    {
        Order,
        Swatch,
        Line
    };

    CColorRowDelegate(const CDefaultGraphColors& colors, QObject* pParent)
        : QStyledItemDelegate(pParent), m_colors(colors)
    {
    }

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::paint(pPainter, option, cell);
        const QRect sample = option.rect.adjusted(6, 3, -6, -3);
        const QColor& color = m_colors.m_colors.at(cell.row());
        if (cell.column() == Swatch)
            pPainter->fillRect(sample, color);
        if (cell.column() == Line)
        {
            pPainter->fillRect(sample, option.palette.base());
            CLineWidthComboBox::vDrawStyle(*pPainter, m_colors.m_widths.at(cell.row()), sample, color);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        return QStyledItemDelegate::sizeHint(option, cell).grownBy({0, 3, 0, 3});
    }

private:
    const CDefaultGraphColors& m_colors;
};

/// The order takes a quarter of the width, and the colour and the line share the rest.
class CColorList : public QTreeWidget
{
protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QTreeWidget::resizeEvent(pEvent);
        const int iWidth = viewport()->width();
        setColumnWidth(CColorRowDelegate::Order, iWidth / 4);
        setColumnWidth(CColorRowDelegate::Swatch, (iWidth - iWidth / 4) / 2);
    }
};
} // namespace

void vRegisterOptionPages(CVantrel& app)
{
    app.vRegisterOptionPage(OptionPage::Display, pMake<CDisplayOptionsProp>);
    app.vRegisterOptionPage(OptionPage::Fonts, pMake<CFontOptionsProp>);
    app.vRegisterOptionPage(OptionPage::Processing, pMake<CProcessingOptionsProp>);
    app.vRegisterOptionPage(OptionPage::Colors, pMake<CColorOptionsProp>);
    app.vRegisterOptionPage(OptionPage::FileType, pMake<CFileTypeSelectProp>);
    app.vRegisterOptionPage(OptionPage::IntegrationTime, pMake<CMethodOptionProp>);
    app.vRegisterOptionPage(OptionPage::Report, pMake<CReportOptionsProp>);
    app.vRegisterOptionPage(OptionPage::Startup, [&app]() -> std::unique_ptr<CPropertyPage> {
        if (app.m_aInstruments.empty())
            return nullptr;
        const CUVInstrument& instrument = *app.m_aInstruments.front();
        return std::make_unique<CStartupOptionsProp>(instrument.iGetInstrAttached(), instrument.bGetInstType());
    });
}

CDisplayOptionsProp::CDisplayOptionsProp() : CPropertyPage("Display", HelpTopic::DisplayOptions)
{
    CForm& graph = Form().Group("Graph");
    graph.Check("Show &trace display", m_view.m_bShowTrace);
    CForm& grid = graph.Inline();
    grid.Check("Show &gridlines with increment:", m_graph.m_bShowGrid);
    grid.Choice({}, m_graph.m_eGridIncrement, GridIncrementNames()).EnabledIf([this] { return m_graph.m_bShowGrid; });

    CForm& layout = Form().Group("Window Layout");
    layout.Choice("&Wavelength scan:", m_display.m_iWaveLayout,
                  {"Show graph only", "Show graph plus peak table", "Spectrum + Wavelength data table"});
    layout.Choice("Time &scan:", m_display.m_iTimeLayout,
                  {"Show graph only", "Show graph plus kinetic data", "Show graph plus peak table"});

    CForm& columns = Form().Columns();
    CForm& digits = columns.Group("Significant Digits");
    digits.ChoiceOf("&Abs/O.D.:", m_display.m_iAbsDigits, Numbers(3, 7));
    digits.ChoiceOf("% T &values:", m_display.m_iPercentDigits, Numbers(1, 9));

    CForm& absorbance = columns.Group("Absorbance");
    absorbance.Choice("Abs &Unit:", m_display.m_iAbsUnit, {"Abs", "O.D."});
    absorbance.Ranged("&Maximum abs:", m_display.m_iMaxAbs, 3, 10)
        .Unit([this] { return m_display.GetAbsUnit(); })
        .UnitInToolTip();
}

bool CDisplayOptionsProp::OnApply()
{
    m_graph.vSave();
    m_view.vSave();
    m_display.vSave();
    return true;
}

CFontOptionsProp::CFontOptionsProp() : CPropertyPage("Fonts", HelpTopic::FontOptions)
{
    vAddFont("Display Font", "&Select...", m_displayFont, false);
    vAddFont("Printer Font", "S&elect...", m_printerFont, true);
}

void CFontOptionsProp::vAddFont(const QString& sTitle, const QString& sButton, CLogFont& font, bool bForPrinter)
{
    auto* pSample = new QLabel("AaBbYyZz");
    pSample->setFont(font.Font());
    pSample->setAlignment(Qt::AlignCenter);
    pSample->setFrameShape(QFrame::StyledPanel);
    pSample->setFixedHeight(56);

    CForm& group = Form().Group(sTitle);
    group.Value("Font:", [&font] { return font.m_sFaceName; });
    group.Value("Size:", [&font] { return sFormat("%.1f", font.m_dPointSize); });
    group.Add(pSample);
    group.Button(sButton, [=, this, &font] {
        if (!font.bEdit(this, bForPrinter))
            return;
        pSample->setFont(font.Font());
        Form().vRefresh();
    });
}

bool CFontOptionsProp::OnApply()
{
    m_displayFont.vSave();
    m_printerFont.vSave();
    return true;
}

CColorOptionsProp::CColorOptionsProp()
    : CPropertyPage("Colors", HelpTopic::ColorOptions), m_pList(new CColorList), m_pStyle(new CLineWidthComboBox)
{
    m_pList->setHeaderLabels({IDS_COLOR_ORDER, IDS_COLOR, IDS_LINE_STYLE});
    m_pList->header()->setStretchLastSection(true);
    m_pList->setRootIsDecorated(false);
    m_pList->setItemDelegate(new CColorRowDelegate(m_colors, m_pList));
    new QTreeWidgetItem(m_pList, {sFormat("1 (%s)", IDS_BOTTOM)});
    for (int iOrder = 2; iOrder <= CDefaultGraphColors::kCount; ++iOrder)
        new QTreeWidgetItem(m_pList, {QString::number(iOrder)});

    const auto bHasSelection = [this] { return iSelectedRow() >= 0; };
    Form().Note("Overlay colors:");
    Form().Add(m_pList, 1);
    CForm& row = Form().Inline();
    row.Button("&Select color...", [this] { OnSelectColor(); }).EnabledIf(bHasSelection);
    row.Add("S&tyle:", m_pStyle).EnabledIf(bHasSelection);
    row.Button("&Reset To Defaults", [this] {
        m_colors.vResetDefaults();
        vShowColors();
    });

    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { vShowColors(); });
    connect(m_pStyle, &QComboBox::currentIndexChanged, this, [this](int iStyle) {
        if (iStyle < 0 || iSelectedRow() < 0)
            return;
        m_colors.m_widths.at(iSelectedRow()) = iStyle;
        m_pList->viewport()->update();
    });
    m_pList->setCurrentItem(m_pList->topLevelItem(0));
}

int CColorOptionsProp::iSelectedRow() const
{
    return m_pList->indexOfTopLevelItem(m_pList->selectedItems().value(0));
}

void CColorOptionsProp::OnSelectColor()
{
    QColor& color = m_colors.m_colors.at(iSelectedRow());
    if (const QColor chosen = QColorDialog::getColor(color, this); chosen.isValid())
        color = chosen;
    vShowColors();
}

void CColorOptionsProp::vShowColors()
{
    m_pStyle->setCurrentIndex(iSelectedRow() < 0 ? -1 : m_colors.m_widths.at(iSelectedRow()));
    m_pList->viewport()->update();
    Form().vRefresh();
}

bool CColorOptionsProp::OnApply()
{
    m_colors.vSave();
    return true;
}

CProcessingOptionsProp::CProcessingOptionsProp() : CPropertyPage("Processing", HelpTopic::ProcessingOptions)
{
    Form().Choice("&Area integration method:", m_area.m_eMethod, {"Rectangular", "Trapezoid", "Romberg"});

    const CChoices<int> gaussianPoints = Numbers(3, 15, 2);
    if (std::ranges::count(gaussianPoints | std::views::values, m_smooth.m_iGaussianPoints) == 0)
        m_smooth.m_iGaussianPoints = 7;
    const auto bIsGaussian = [this] { return m_smooth.m_eFunction == SmoothFunction::Gaussian; };

    CForm& filters = Form().Columns();
    CForm& smooth = filters.Group("Smooth");
    smooth.Choice("&Function type:", m_smooth.m_eFunction, {"Savitsky-Golay", "Mean", "Median", "Gaussian"})
        .TakenWhenTheFormFits();
    smooth.Ranged("&Smoothing order:", m_smooth.m_iOrder, 2, 4).EnabledIf([this] {
        return m_smooth.m_eFunction == SmoothFunction::SavitzkyGolay;
    });
    smooth.Ranged("&Number of points:", m_smooth.m_iPoints, 5, 101).VisibleIf(std::not_fn(bIsGaussian));
    smooth.ChoiceOf("&Number of points:", m_smooth.m_iGaussianPoints, gaussianPoints).VisibleIf(bIsGaussian);

    CForm& derivative = filters.Group("Derivative");
    derivative.Ranged("Smoothing &order:", m_derivative.m_iSmoothOrder, 2, 4);
    derivative.Ranged("Number of &points:", m_derivative.m_iPoints, 5, 101);

    CForm& others = Form().Columns();
    const bool bOpticalDensity = CDataDisplayOptions().m_iAbsUnit == CDataDisplayOptions::AbsUnit::OpticalDensity;
    others.Group("Calibration")
        .Radios({}, m_calibration.m_iDirection,
                bOpticalDensity ? QStringList{IDS_OD_OF_CONC, IDS_CONC_OF_OD}
                                : QStringList{"Abs = f(Conc)", "Conc = f(Abs)"});
    CForm& highAbsorbance = others.Group("High Abs Correction");
    highAbsorbance.Ranged("Correction mode &1:", m_highAbsorbance.m_iPercent, 0, 100).Unit("%").UnitInToolTip();
    highAbsorbance.Check("Correction mode &2", m_highAbsorbance.m_bMode2);

    Form().Group("Peak table").Check("&Calculate peak area", m_peakTable.m_bPeakArea);
}

bool CProcessingOptionsProp::OnApply()
{
    m_area.vSave();
    m_derivative.vSave();
    m_smooth.vSave();
    m_calibration.vSave();
    m_peakTable.vSave();
    m_highAbsorbance.vSave();
    return true;
}

CFileTypeSelectProp::CFileTypeSelectProp()
    : CPropertyPage("Select Data File Type", HelpTopic::DataFileType), m_iOpenType(theApp().m_iWaveFileOpenType),
      m_bSuffixSeqNum(theApp().m_bFileNameSuffixSeqNum)
{
    Form().Choice("&Data File Type", m_iOpenType,
                  {IDS_OPEN_AS_WAVELENGTH, IDS_OPEN_AS_COLOR, IDS_OPEN_AS_APPLIED, IDS_OPEN_AS_DNA});
    Form().Check("&Continuous No. addition to the file name", m_bSuffixSeqNum);
}

bool CFileTypeSelectProp::OnApply()
{
    theApp().m_iWaveFileOpenType = m_iOpenType;
    theApp().m_bFileNameSuffixSeqNum = m_bSuffixSeqNum;
    const CProfile settings(IDS_SETTINGS);
    settings.vSet(kWaveFileOpenTypeSetting, static_cast<int>(m_iOpenType));
    settings.vSet(kFileNameSuffixSetting, m_bSuffixSeqNum);
    return true;
}

CMethodOptionProp::CMethodOptionProp() : CPropertyPage("Integration Time", HelpTopic::IntegrationTime)
{
    Form()
        .Ranged("&Integration time for current data:", m_option.m_dIntegrationTime, 0.5, 10.0, 1)
        .Unit("s")
        .UnitInToolTip()
        .Step(0.1);
}

bool CMethodOptionProp::OnApply()
{
    m_option.vSave();
    return true;
}

CReportOptionsProp::CReportOptionsProp() : CPropertyPage("Report", HelpTopic::ReportOptions)
{
    Form().Choice("Printing &direction of Data list:", m_options.m_iListDirection, {"Vertical", "Horizontal"});
    Form().Check("Print &Page No.", m_options.m_bPageNumbers);
}

bool CReportOptionsProp::OnApply()
{
    m_options.vSave();
    return true;
}
