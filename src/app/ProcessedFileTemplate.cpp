#include "app/ProcessedFileTemplate.h"

#include "app/Vantrel.h"
#include "framework/File.h"
#include "libs/files/UVFile.h"

CDocument* CProcessedFileTemplate::OpenDocumentFile(const QString& sPath, bool bMakeVisible)
{
    std::unique_ptr<QFile> pFile;
    if (!bReportingErrors([&] { pFile = pOpenFile(sPath); }))
        return nullptr;
    if (CUVFile::bIsWavelengthFile(*pFile))
        return theApp().pOpenDocument(TemplateId::Wave, sPath, bMakeVisible);
    if (CUVFile::bIsTimeScanFile(*pFile))
        return theApp().pOpenDocument(TemplateId::Time, sPath, bMakeVisible);
    return nullptr;
}
