#pragma once

#include "framework/Printing.h"

#include <QPrinter>
#include <QWidget>

class CView;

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

    CView& m_view;
    CPrintInfo m_info;
    QPrinter m_printer{QPrinter::HighResolution};
};
