#pragma once

#include "libs/graph/TablePane.h"
#include "libs/quantitation/PhotTable.h"

class CPhotometryRun;

/// The list of one series of a run, in a photometry window or in the monitor. Only the rows in sight are rendered.
class CPhotList : public CTablePane
{
public:
    /// Shows the run, which must outlive its use here; null empties the list.
    void vSetRun(const CPhotometryRun* pRun);
    /// Follows the run, keeping the selection and the place. OnUpdate does the same.
    void vRefresh() { vSetRun(m_pRun); }
    void OnUpdate(CView* pSender, int iHint) override;
    std::vector<STextTable> Tables() const override;

    /// Selects the row of a measurement and scrolls to it.
    void vShowMeasurement(int iSample, int iIndex);
    /// Nothing unless the selected row is a measurement.
    std::optional<SPhotRow> SelectedMeasurement() const;

protected:
    explicit CPhotList(QWidget* pParent);

    virtual std::unique_ptr<CPhotTable> pMakeTable(const CPhotometryRun& run) const = 0;

    const CPhotometryRun* m_pRun = nullptr;

private:
    class CModel;
    CModel* m_pModel;
};

class CUVStandardList : public CPhotList
{
public:
    explicit CUVStandardList(QWidget* pParent = nullptr) : CPhotList(pParent) {}
    QString sGetText() const override;

protected:
    std::unique_ptr<CPhotTable> pMakeTable(const CPhotometryRun& run) const override;
};

/// The results; or the table of a validation check, if the run has one.
class CUVUnknownList : public CPhotList
{
public:
    explicit CUVUnknownList(QWidget* pParent = nullptr) : CPhotList(pParent) {}
    QString sGetText() const override;

protected:
    std::unique_ptr<CPhotTable> pMakeTable(const CPhotometryRun& run) const override;
};
