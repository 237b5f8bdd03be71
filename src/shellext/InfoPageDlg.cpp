#include "shellext/InfoPageDlg.h"

#include "framework/Form.h"

#include <QPlainTextEdit>

namespace
{
/// The text files of the Q-9100 appear on the Scan page only.
std::vector<SFileSample> SamplesWithInfo(const QString& sPath)
{
    std::vector<SFileSample> samples = ReadSamples(sPath);
    std::erase_if(samples, [](const SFileSample& sample) { return sample.olderLine == LegacyLine::Q91; });
    return samples;
}
} // namespace

CInfoPageDlg::CInfoPageDlg(const QString& sPath) : CSamplePage("Info", SamplesWithInfo(sPath))
{
    Form().MultiLine("&Comments:", m_shown.sComment).pWidget<QPlainTextEdit>()->setReadOnly(true);
    Form().Value("Operator:", [this] { return m_shown.run.m_sOperator; });
    Form().Value("Run date/time:", [this] { return m_shown.sDateTime; });

    CForm& instrument = Form().Group("Instrument");
    instrument.Value("Model:", [this] { return m_sModel; });
    instrument.Value("ROM version:", [this] { return m_shown.run.m_sROMVersion; });
    instrument.Value("Serial number:", [this] { return m_shown.run.m_sSerialNumber; });
    auto* pAccessory = instrument.MultiLine("Accessory:", m_shown.run.m_sAccessory)
                           .VisibleIf([this] { return m_bShowAccessory; })
                           .pWidget<QPlainTextEdit>();
    pAccessory->setReadOnly(true);
    pAccessory->setFrameShape(QFrame::NoFrame);
    pAccessory->viewport()->setAutoFillBackground(false);
    pAccessory->document()->setDocumentMargin(0);
    // An accessory takes a line or two; more would make the sheet too tall for a small screen at double scale.
    pAccessory->setFixedHeight(3 * pAccessory->fontMetrics().lineSpacing());

    vInitPage();
}

void CInfoPageDlg::vShowSample(const SFileSample& sample)
{
    m_shown = sample;
    m_sModel = sample.run.GetInstModelForSelectType();
    m_bShowAccessory = !sample.run.m_sAccessory.isEmpty();
    Form().vLoad();
}
