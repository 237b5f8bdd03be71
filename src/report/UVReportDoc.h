#pragma once

#include "framework/Document.h"
#include "report/Sheet.h"

/// A report as an editable sheet.
class CUVReportDoc : public CDocument
{
public:
    void Serialize(CArchive& archive) override;
    void DeleteContents() override { m_sheet = {}; }

    /// Fills the sheet from a tab-separated file. False, after telling the user, if that cannot be read.
    bool bFillFromTextFile(const QString& sPath);

    CSheet m_sheet;

private:
    void vMapCommands() override;
    void OnObjectOpen();
};
