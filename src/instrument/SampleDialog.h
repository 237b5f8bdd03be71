#pragma once

#include "framework/Dialog.h"
#include "libs/files/UVSampleTable.h"

class CDocTemplate;
struct CUVMethod;

/// Sample/Comment: the name and comment of the next run, and how its result is saved.
class CSampleDialog : public CDialog
{
public:
    /// Starts from the method's own sample entry.
    explicit CSampleDialog(const CUVMethod& method, QWidget* pParent = nullptr);

    /// The entry as edited.
    CUVSampleEntry Entry() const;

protected:
    void OnOK() override;

private:
    bool bNamedAfterSample() const { return m_entry.m_bAutoFile && m_entry.m_bNameAsFile; }
    void vAddFileGroup(bool bPhotometry);
    void OnSelectFolder();
    void OnCreateFolder();
    void OnSelectFile();

    CUVSampleEntry m_entry;
    QString m_strFolder;
    QString m_strFileName;
    const CDocTemplate* m_pTemplate; ///< Of the kind of data that the run gives; may be null.
    CField* m_pFileNameField = nullptr;
};
