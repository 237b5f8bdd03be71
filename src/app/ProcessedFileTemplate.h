#pragma once

#include "framework/DocTemplate.h"

/// The template of .UDP files. It has no documents: it hands each file to the template of the scan that it holds.
class CProcessedFileTemplate : public CDocTemplate
{
public:
    using CDocTemplate::CDocTemplate;

    /// Null, without a message, for a file that holds neither a wavelength nor a time scan.
    CDocument* OpenDocumentFile(const QString& sPath, bool bMakeVisible = true) override;
};
