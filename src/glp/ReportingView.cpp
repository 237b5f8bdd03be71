#include "glp/ReportingView.h"

#include "framework/Numbers.h"
#include "libs/quantitation/Strings.h"
#include "libs/spectrum/PageMargins.h"
#include "libs/spectrum/Strings.h"

#include <QPainter>
#include <QPlainTextEdit>

CUVInfoProp::CUVInfoProp(const CUVGLPReportDoc& document)
    : CPropertyPage("Info", HelpTopic::ValidationInfo), m_sAccessory(document.Data().m_sAccessory)
{
    const CGLPResultDataObj& data = document.Data();
    Form().Value("Operator:", data.m_sOperator);
    Form().Value("Test Date:", data.m_sTestDate);
    CForm& instrument = Form().Group("Instrument");
    instrument.Value("Model:", data.sGetInstrumentModel());
    instrument.Value("ROM version:", data.m_sRomVersion);
    instrument.Value("Serial number:", data.m_sSerialNumber);
    if (!m_sAccessory.isEmpty())
        Form().MultiLine("Accessory:", m_sAccessory).pWidget<QPlainTextEdit>()->setReadOnly(true);
}

void vShowGLPProperties(const CUVGLPReportDoc& document)
{
    CPropertySheet sheet(IDS_SPECTRUM_PROPERTIES);
    sheet.vOfferApply();
    sheet.AddPage<CUVInfoProp>(document);
    sheet.DoModal();
}

void vPrintGLPReportHead(CStrip& strip, const CUVGLPReportDoc& document)
{
    const CGLPResultDataObj& data = document.Data();
    const bool bHardware = dynamic_cast<const CUVGLPHardInitDoc*>(&document) != nullptr;
    const auto vField = [&](const QString& sLabel, const QString& sValue) {
        strip.vLine(strip.sElided(sLabel + ": " + sValue, strip.iWidth()));
    };
    if (!bHardware)
        strip.vHeading(data.m_sTitle);
    vField(IDS_REPORT_DATE, GetCurrentDateTimeString());
    // Who measured, and when the results were gathered, belong to the record as much as the results.
    vField(IDS_OPERATOR, data.m_sOperator);
    vField("Test Date", data.m_sTestDate);
    vField(IDS_FILE_NAME, data.m_sFileName);
    strip.vSkip();

    strip.vHeading(IDS_INSTRUMENT);
    CStrip::Labelled rows{{IDS_MODEL.sText() + ':', data.sGetInstrumentModel()},
                          {IDS_SERIAL_NUMBER.sText() + ':', data.m_sSerialNumber},
                          {IDS_ROM_VERSION.sText() + ':', data.m_sRomVersion}};
    if (const QString sOption = document.sGetOptionText(); !sOption.isEmpty())
        rows.emplace_back(IDS_OPTION.sText() + ':', sOption);
    strip.vLabelled(rows);
    strip.vSkip();
}

void vPrintGLPPageNumber(CStrip& strip)
{
    vPrintPageHeader(strip.Painter(), strip.Info(), PageMargins({.m_lfPrintFont = strip.Font()}, {}));
}
