#pragma once

// The Read Data window, which collects readings of the cursor and of the instrument. It keeps nothing when it closes.

#include "framework/Document.h"
#include "framework/MDIChildWnd.h"
#include "framework/View.h"

class CTable;
class QPushButton;

class CTakeDataDoc : public CDocument
{
public:
    bool SaveModified() override { return true; }
};

class CTakeDataFrame : public CMDIChildWnd
{
public:
    QSize sizeHint() const override { return {560, 340}; }
};

class CTakeDataView : public CView
{
public:
    static constexpr int kMaxRows = 100;

    CTakeDataView();

    /// Appends a row. False, with a message, when the table is full.
    bool bAddData(const QString& sX, const QString& sData, const QString& sSample);

    void OnPrint(QPainter& painter, CPrintInfo& info) override;

protected:
    void vMapCommands() override;

private:
    void OnDelete();
    void OnDeleteAll();
    void OnEditCopy() const;

    CTable* m_pTable;
};
