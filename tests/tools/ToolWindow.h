#pragma once

#include "modes/time/Install.h"
#include "modes/wave/Install.h"
#include "support/graph/TestGraphs.h"
#include "support/scan/ScanWindow.h"

#include <QListWidget>

/// A test of the tools in wavelength and time windows.
class Tools : public CScanWindowTest
{
protected:
    Tools() : CScanWindowTest({vInstallWave, vInstallTime}) {}

    /// Opens <name>.UDS with one spectrum of that name, whose wavelengths have one decimal.
    CScanDoc& OpenCurve(const QString& sName, const STestCurve& curve, YMode eMode = YMode::Absorbance)
    {
        CScanDoc& document = Open(Write(sName + ".UDS", *pTestScan(sName, curve, eMode)));
        document.DataAt(0).vSetXPrecision(1);
        document.UpdateAllViews();
        return document;
    }
    CScanDoc& OpenTimeCurve(const QString& sName, const STestCurve& curve)
    {
        return Open(Write(sName + ".UDT", *pTestScan<CUVTimeData>(sName, curve)));
    }
};

inline STestCurve Level(double dValue, double dFrom = 500, double dTo = 400)
{
    return STestCurve::Of([=](double) { return dValue; }, dFrom, dTo);
}

inline SStep Shows(const QString& sLabel, const QString& sText)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, sLabel), sText) << sLabel.toStdString(); });
}

inline SStep IsEnabled(const QString& sControl, bool bEnabled)
{
    return Inspect([=](QWidget& dialog) {
        EXPECT_EQ(pFindControl(dialog, sControl)->isEnabled(), bEnabled) << sControl.toStdString();
    });
}

/// The widgets of a class in a dialog, from the top down and then from the left.
template <class Widget>
QList<Widget*> InReadingOrder(QWidget& dialog)
{
    QList<Widget*> widgets = dialog.findChildren<Widget*>();
    std::ranges::sort(widgets, {}, [&](const Widget* pWidget) {
        const QPoint corner = pWidget->mapTo(&dialog, QPoint());
        return std::pair(corner.y(), corner.x());
    });
    return widgets;
}

/// Selects exactly these rows of one of the dialog's lists.
inline SStep SelectRows(int iList, const std::vector<int>& rows)
{
    return Inspect([=](QWidget& dialog) {
        QListWidget& list = *InReadingOrder<QListWidget>(dialog).at(iList);
        QItemSelection selection;
        for (const int iRow : rows)
            selection.select(list.model()->index(iRow, 0), list.model()->index(iRow, 0));
        list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    });
}

inline SStep Lists(int iList, const QStringList& expected)
{
    return Inspect([=](QWidget& dialog) {
        QStringList texts;
        for (const QStringList& row : Table(*InReadingOrder<QListWidget>(dialog).at(iList)->model()))
            texts << row.front();
        EXPECT_EQ(texts, expected);
    });
}

/// The last graph of a dialog that has one.
inline CGraph2DView& Preview(QWidget& dialog)
{
    return *dialog.findChildren<CGraph2DView*>().last();
}
