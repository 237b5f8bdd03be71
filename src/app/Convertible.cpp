#include "app/Convertible.h"

#include "app/DocTypes.h"

const SExportFormat& ExportFormatOf(ExchangeFormat format)
{
    switch (format)
    {
    case ExchangeFormat::JcampDx: return *pExportFormatOf(TemplateId::JcampDx);
    case ExchangeFormat::Metafile: return *pExportFormatOf(TemplateId::Metafile);
    default: return *pExportFormatOf(TemplateId::Text);
    }
}
