#pragma once

#include "framework/Dialog.h"
#include "instrument/Coordinates.h"

class CTable;

/// Edits the sample holder and the points at which a sample on the XY stage is measured.
class CSetCoordinateDlg : public CDialog
{
public:
    explicit CSetCoordinateDlg(CXYStageParam stage, QWidget* pParent = nullptr);

    /// After OK, as edited. While the dialog is open it holds the rows that have both coordinates.
    CXYStageParam m_stage;

protected:
    void OnOK() override;

private:
    SSamplefolder Holder() const { return CXYStageParam::GetSamplefolder(m_stage.m_iSampleHolder); }
    void vAddListButtons(CForm& form);
    void vShowPoints(const std::vector<CDoublePt>& points);
    void vReadGrid();
    /// Opens the editor on the first empty cell, if there is one.
    bool bIsComplete();
    /// -1 while none is selected.
    int iSelectedRow() const;

    void vInsertRow(bool bAtSelection);
    void OnDelete();
    void OnLoad();
    void OnSave();
    void OnSetMatrix();
    void OnHolderChanged();

    int m_iListedHolder;
    CTable* m_pTable;
    QWidget* m_pPicture;
};

/// Asks for a regular matrix of points within a holder.
class CSetCoordMatrixDlg : public CDialog
{
public:
    explicit CSetCoordMatrixDlg(const SSamplefolder& holder, QWidget* pParent = nullptr);

    std::vector<CDoublePt> Points() const { return MatrixPoints(m_x, m_y); }

protected:
    void OnOK() override;

private:
    /// Gives the field of the start.
    CField& AddAxis(const QString& sTitle, SMatrixAxis& axis, const CDoubleRange& range);

    SMatrixAxis m_x;
    SMatrixAxis m_y;
    CField& m_startX;
    CField& m_startY;
};
