#include "libs/graph/GraphProps.h"

#include "framework/Command.h"
#include "framework/Numbers.h"
#include "framework/TextFit.h"
#include "libs/data/Data2D.h"
#include "libs/graph/Graph2DView.h"
#include "libs/graph/GraphPainter.h"
#include "libs/utility/LineWidthComboBox.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace
{
constexpr int kHelpTopic = int(Command::Scale);

constexpr QSize kSampleSize(72, 14);

/// A picture of a trace of that style.
QIcon SampleIcon(const SGraphStyle& style)
{
    constexpr int kSharpness = 2;
    QPixmap pixmap(kSampleSize * kSharpness);
    pixmap.setDevicePixelRatio(kSharpness);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    style.vDrawSample(painter, QRect({}, kSampleSize), 1);
    return pixmap;
}

/// A list that the caller fills, bound to the position of its chosen entry.
template <class T>
class CIndexField : public CField
{
public:
    CIndexField(QComboBox* pList, T& value) : CField(pList), m_value(value)
    {
        QObject::connect(pList, &QComboBox::currentIndexChanged, pList, [this] { vEdited(); });
    }

    void vLoad() override
    {
        const QSignalBlocker quiet(pWidget());
        pWidget<QComboBox>()->setCurrentIndex(int(m_value));
    }

protected:
    QString sStore() override
    {
        m_value = T(std::max(0, pWidget<QComboBox>()->currentIndex()));
        return {};
    }

private:
    T& m_value;
};

template <class T>
CField& AddSampleList(CForm& form, const QString& sLabel, SGraphStyle& style, T SGraphStyle::*pMember,
                      const QStringList& names, DrawMode mode)
{
    auto* pList = new QComboBox;
    pList->setIconSize(kSampleSize);
    SGraphStyle sample{.drawMode = mode};
    for (const QString& sName : names)
    {
        sample.*pMember = T(pList->count());
        pList->addItem(SampleIcon(sample), sShortened(sName, kMostInChooser));
    }
    return form.Add(sLabel, std::make_unique<CIndexField<T>>(pList, style.*pMember));
}

/// A button that shows a colour and lets the user choose another.
class CColorField : public CField
{
public:
    explicit CColorField(QColor& color) : CField(new QPushButton("Select Color...")), m_color(color)
    {
        QObject::connect(pWidget<QPushButton>(), &QPushButton::clicked, [this] {
            const QColor chosen = QColorDialog::getColor(m_color, pWidget());
            if (!chosen.isValid())
                return;
            m_color = chosen;
            vLoad();
            vEdited();
        });
    }

    void vLoad() override
    {
        QPixmap swatch(kSampleSize);
        swatch.fill(m_color);
        pWidget<QPushButton>()->setIconSize(kSampleSize);
        pWidget<QPushButton>()->setIcon(swatch);
    }

private:
    QColor& m_color;
};

/// Cuts the ends of a range, such as a zoom leaves them, down to the digits that can be seen on a plot.
void vRound(CDoubleRange& range)
{
    const int iDecimals = std::clamp(4 - int(std::floor(std::log10(std::abs(range.dSpan())))), 0, 20);
    for (double* pEnd : {&range.dLow, &range.dHigh})
        *pEnd = QString::number(*pEnd, 'f', iDecimals).toDouble();
}

QStringList TraceNames(const CGraph2DVector& graphs)
{
    QStringList names;
    for (int i = 0; i < graphs.GetSize(); ++i)
        names << QString("%1  %2").arg(i + 1).arg(sTraceName(graphs.GetAt(i)));
    return names;
}

std::vector<SGraphStyle> TraceStyles(const CGraph2DVector& graphs)
{
    std::vector<SGraphStyle> styles;
    for (int i = 0; i < graphs.GetSize(); ++i)
        styles.push_back(graphs.GetAt(i).Style());
    return styles;
}

} // namespace

CNameChooser::CNameChooser(std::function<QStringList()> names) : m_names(std::move(names))
{
    for (const QString& sName : m_names())
        addItem(sShortened(sName));
}

void CNameChooser::vRefresh()
{
    const QStringList names = m_names();
    for (int i = 0; i < std::min(count(), int(names.size())); ++i)
        setItemText(i, sShortened(names[i]));
}

void CNameChooser::showEvent(QShowEvent* pEvent)
{
    vRefresh();
    QComboBox::showEvent(pEvent);
}

CNameChooser& AddChooser(CForm& form, const QString& sLabel, std::function<QStringList()> names,
                         std::function<void(int)> onChosen)
{
    auto* pList = new CNameChooser(std::move(names));
    QObject::connect(pList, &QComboBox::currentIndexChanged, pList, std::move(onChosen));
    form.Add(sLabel, pList);
    return *pList;
}

// General

CGraphGeneralProp::CGraphGeneralProp(CGraph2DView& view)
    : CPropertyPage("General", kHelpTopic), m_view(view), m_display(view.pGetGraphs()->m_display),
      m_bShowTrace(view.bIsTraceVisible())
{
    constexpr int kLongestTitle = 120;
    Form().Text("&Title:", m_display.sTitle, kLongestTitle);

    CForm& display = Form().Group("Display");
    display.Check("Show t&race display", m_bShowTrace);
    display.Check("Show &legend", m_display.bLegend);
    display.Check("Show &gridlines", m_display.bGrid);
    display.Choice("Grid &increment:", m_display.gridIncrement, GridIncrementNames()).EnabledIf([this] {
        return m_display.bGrid;
    });

    CForm& peaks = Form().Group("Peak labels");
    peaks.Choice("La&bel:", m_display.labelType, {"X value", "Y value", "X and Y values", "Peak number", "None"});
    peaks.Choice("&Direction:", m_display.annotationMode, {"Horizontal", "Vertical"}).EnabledIf([this] {
        return m_display.labelType != LabelType::None;
    });
}

bool CGraphGeneralProp::OnApply()
{
    // The fonts belong to another page, which may have been applied already.
    CGraph2DVector& graphs = *m_view.pGetGraphs();
    m_display.font = graphs.GetFont();
    m_display.printFont = graphs.GetPrintLogFont();
    graphs.m_display = m_display;
    m_view.vShowTrace(m_bShowTrace);
    graphs.vRedraw();
    return true;
}

// Axes

CGraphAxesProp::CGraphAxesProp(CGraph2DVector& graphs) : CPropertyPage("Axes", kHelpTopic), m_graphs(graphs)
{
    const auto fieldsOf = [](const CAxis2D& axis) {
        return SAxisFields{axis.GetRange(), axis.m_dLabelInc > 0 ? std::optional(axis.m_dLabelInc) : std::nullopt};
    };
    m_x = fieldsOf(graphs.XAxis());
    m_y = fieldsOf(graphs.YAxis());

    CForm& x = Form().Group("X axis");
    CForm& y = Form().Group("Y axis");
    const CData2D* pData = graphs.pGetLeadingData();
    if (pData)
    {
        m_xMode = pData->eGetXMode();
        m_yMode = pData->eGetYMode();
        CChoices<XMode> xModes;
        for (const XMode mode : graphs.OfferedXModes())
            xModes.emplace_back(pData->GetXModeUnits(mode), mode);
        if (xModes.size() > 1)
            x.ChoiceOf("&X axis mode:", m_xMode, xModes).OnChange([this] {
                vOnModeChanged(m_x, m_graphs.RangesInModes(m_xMode, m_yMode).x);
            });

        CChoices<YMode> yModes;
        for (const YMode mode : graphs.OfferedYModes())
            yModes.emplace_back(pData->GetYModeUnits(mode), mode);
        if (yModes.size() > 1)
            y.ChoiceOf("&Y axis mode:", m_yMode, yModes).OnChange([this] {
                vOnModeChanged(m_y, m_graphs.RangesInModes(m_xMode, m_yMode).y);
            });
    }
    // Sought each time, since the data may go while the page is open: a run resets the monitor's graph.
    vAddRangeFields(x, m_x, graphs.GetXAxisLimits(), {"&Left:", "&Right:", "X label &increment:"}, [this] {
        const CData2D* pLeading = m_graphs.pGetLeadingData();
        return pLeading ? pLeading->GetXModeUnits(m_xMode) : QString();
    });
    vAddRangeFields(y, m_y, graphs.GetYAxisLimits(), {"&Bottom:", "&Top:", "Y label i&ncrement:"}, [this] {
        const CData2D* pLeading = m_graphs.pGetLeadingData();
        return pLeading ? pLeading->GetYModeUnits(m_yMode) : QString();
    });
}

void CGraphAxesProp::vAddRangeFields(CForm& form, SAxisFields& axis, CDoubleRange limits, const QStringList& labels,
                                     const CLive<QString>& unit)
{
    vRound(axis.range);
    form.Ranged(labels[0], axis.range.dLow, limits.dLow, limits.dHigh).Unit(unit).Step(0);
    form.Ranged(labels[1], axis.range.dHigh, limits.dLow, limits.dHigh).Unit(unit).Step(0).Check([&axis] {
        return DrawableRange(axis.range) == axis.range ? QString() : "The two ends of an axis must differ.";
    });
    const CField& increment = form.Ranged(labels[2], axis.labelInc, 0, limits.dSpan())
                                  .Unit(unit)
                                  .Step(0)
                                  .ToolTip("Leave this empty to let the graph choose.");
    // An empty field is a choice, and says so.
    increment.pWidget()->findChild<QLineEdit*>()->setPlaceholderText("Automatic");
}

void CGraphAxesProp::vOnModeChanged(SAxisFields& axis, CDoubleRange range)
{
    axis = {range, std::nullopt};
    vRound(axis.range);
    UpdateData(false);
}

bool CGraphAxesProp::OnApply()
{
    m_graphs.vSetModes(m_xMode, m_yMode);
    m_graphs.XAxis().m_dLabelInc = m_x.labelInc.value_or(0);
    m_graphs.YAxis().m_dLabelInc = m_y.labelInc.value_or(0);
    SAxisRanges shown = m_graphs.Ranges();
    vRound(shown.x);
    vRound(shown.y);
    if (shown != SAxisRanges{m_x.range, m_y.range})
        m_graphs.bPushAxes(m_x.range, m_y.range);
    m_graphs.UpdateAllViews();
    m_graphs.vRedraw();
    return true;
}

// Line

CGraphLineProp::CGraphLineProp(CGraph2DVector& graphs)
    : CGraphLineProp(
          "Line", kHelpTopic, [&graphs] { return TraceNames(graphs); }, TraceStyles(graphs))
{
    m_pGraphs = &graphs;
}

CGraphLineProp::CGraphLineProp(const QString& sTitle, int iID, std::function<QStringList()> names,
                               std::vector<SGraphStyle> styles)
    : CPropertyPage(sTitle, iID), m_styles(std::move(styles))
{
    if (m_styles.empty())
        return;
    m_shownStyle = m_styles.front();
    AddChooser(Form(), "&Graph:", std::move(names), [this](int iChosen) {
        m_styles = Styles();
        m_iShown = iChosen;
        m_shownStyle = m_styles[m_iShown];
        UpdateData(false);
    });
    Form().Choice("&Display mode:", m_shownStyle.drawMode, DrawModeNames());
    AddSampleList(Form(), "&Line pattern:", m_shownStyle, &SGraphStyle::lineStyle,
                  {"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot"}, DrawMode::Lines);
    AddSampleList(Form(), "&Point style:", m_shownStyle, &SGraphStyle::pointType,
                  {"Plus", "Cross", "Square", "Circle", "Triangle", "Diamond", "Filled square", "Filled circle",
                   "Filled triangle", "Filled diamond"},
                  DrawMode::Points);
    Form().Add("Line &color:", std::make_unique<CColorField>(m_shownStyle.color));
    Form().Add("&Style:", std::make_unique<CIndexField<int>>(new CLineWidthComboBox, m_shownStyle.iLineWidth));
}

std::vector<SGraphStyle> CGraphLineProp::Styles() const
{
    std::vector<SGraphStyle> styles = m_styles;
    if (!styles.empty())
        styles[m_iShown] = m_shownStyle;
    return styles;
}

bool CGraphLineProp::OnApply()
{
    for (int i = 0; const SGraphStyle& style : Styles())
        m_pGraphs->GetAt(i++).vSetStyle(style);
    return true;
}

// Font

void vAddFontGroup(CForm& form, const QString& sTitle, CLogFont& font, bool bForPrinter)
{
    CForm& group = form.Group(sTitle);
    group.Value("Font:", [&font] { return font.m_sFaceName; });
    group.Value("Size:", [&font] { return sFixed(font.m_dPointSize, 1); });

    auto* pSample = new QLabel("AaBbYyZz");
    pSample->setFrameShape(QFrame::StyledPanel);
    pSample->setAlignment(Qt::AlignCenter);
    pSample->setMinimumHeight(3 * pSample->fontMetrics().height());
    pSample->setFont(font.Font());
    group.Add(pSample);
    group.Button(bForPrinter ? "S&elect..." : "&Select...", [=, &form, &font] {
        if (!font.bEdit(&form, bForPrinter))
            return;
        pSample->setFont(font.Font());
        form.vRefresh();
        emit form.changed();
    });
}

CGraphFontProp::CGraphFontProp(CGraph2DVector& graphs)
    : CPropertyPage("Font", kHelpTopic), m_graphs(graphs), m_font(graphs.GetFont()),
      m_printFont(graphs.GetPrintLogFont())
{
    vAddFontGroup(Form(), "Display Font", m_font, false);
    vAddFontGroup(Form(), "Printer Font", m_printFont, true);
}

bool CGraphFontProp::OnApply()
{
    m_graphs.m_display.printFont = m_printFont;
    m_graphs.vSetFont(m_font);
    m_graphs.UpdateAllViews();
    return true;
}
