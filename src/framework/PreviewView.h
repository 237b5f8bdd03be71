#pragma once

#include "framework/Printing.h"

#include <QPrinter>
#include <QWidget>

class CView;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;

/// The print preview that a frame shows in place of its views.
class CPreviewView : public QWidget
{
public:
    /// The view has been through OnPreparePrinting with this info.
    CPreviewView(CView& view, CPrintInfo info);

    CView& View() const { return m_view; }
    CPrintInfo& Info() { return m_info; }

private:
    void vLeave(bool bAndPrint);
    void vTurnTo(int iPage);
    void vShowPosition();

    CView& m_view;
    CPrintInfo m_info;
    QPrinter m_printer{QPrinter::HighResolution};
    QPrintPreviewWidget* m_pPages = nullptr;
    QPushButton* m_pPrevious = nullptr;
    QPushButton* m_pNext = nullptr;
    QLabel* m_pPosition = nullptr;
};
