#pragma once

// The property pages of a graph. Each works on a copy of the settings, and applies it when its sheet is applied.

#include "framework/PropertySheet.h"
#include "libs/graph/Graph2DVector.h"

#include <QComboBox>

/// "General": the title, the cursor, the grid, the legend and the labels of peaks.
class CGraphGeneralProp : public CPropertyPage
{
public:
    explicit CGraphGeneralProp(CGraph2DView& view);

protected:
    bool OnApply() override;

private:
    CGraph2DView& m_view;
    SGraphDisplay m_display;
    bool m_bShowTrace;
};

/// "Axes": the modes, the ranges and the distances of the labels.
class CGraphAxesProp : public CPropertyPage
{
public:
    explicit CGraphAxesProp(CGraph2DVector& graphs);

    /// The X mode chosen on the page, which the data take when the sheet is applied.
    XMode eGetXAxisMode() const { return m_xMode; }

protected:
    bool OnApply() override;

private:
    struct SAxisFields
    {
        CDoubleRange range;
        std::optional<double> labelInc;
    };

    void vAddRangeFields(CForm& form, SAxisFields& axis, CDoubleRange limits, const QStringList& labels,
                         const CLive<QString>& unit);
    void vOnModeChanged(SAxisFields& axis, CDoubleRange range);

    CGraph2DVector& m_graphs;
    XMode m_xMode = XMode::Wavelength;
    YMode m_yMode = YMode::Absorbance;
    SAxisFields m_x;
    SAxisFields m_y;
};

/// "Line": the style of each trace.
class CGraphLineProp : public CPropertyPage
{
public:
    explicit CGraphLineProp(CGraph2DVector& graphs);

protected:
    /// A page of another title that edits these traces, listed under these names.
    CGraphLineProp(const QString& sTitle, int iID, std::function<QStringList()> names, std::vector<SGraphStyle> styles);

    bool OnApply() override;
    /// The styles as the user has left them.
    std::vector<SGraphStyle> Styles() const;

private:
    CGraph2DVector* m_pGraphs = nullptr;
    std::vector<SGraphStyle> m_styles;
    int m_iShown = 0;
    SGraphStyle m_shownStyle;
};

/// "Font": the fonts of the graph on the screen and on paper.
class CGraphFontProp : public CPropertyPage
{
public:
    explicit CGraphFontProp(CGraph2DVector& graphs);

protected:
    bool OnApply() override;

private:
    CGraph2DVector& m_graphs;
    CLogFont m_font;
    CLogFont m_printFont;
};

/// A list that chooses which of several things a page shows. Choosing is no change that could be applied.
///
/// It reads the names again whenever it is shown, since another page of the sheet may have renamed the things.
class CNameChooser : public QComboBox
{
public:
    explicit CNameChooser(std::function<QStringList()> names);

    /// For the page that has itself renamed them.
    void vRefresh();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    std::function<QStringList()> m_names;
};

CNameChooser& AddChooser(CForm& form, const QString& sLabel, std::function<QStringList()> names,
                         std::function<void(int)> onChosen);

/// Adds a group that shows a font and has a button to choose another.
void vAddFontGroup(CForm& form, const QString& sTitle, CLogFont& font, bool bForPrinter);
