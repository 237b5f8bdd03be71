#include "support/glp/ValidationWindow.h"

#include "glp/Install.h"
#include "libs/utility/LogDatabase.h"
#include "monitor/CheckPanel.h"
#include "monitor/UVMonitorFrame.h"

#include <QAbstractButton>
#include <QLabel>

CValidationWindow::CValidationWindow() : CMonitorWindow({vInstallGLP}) {}

void CValidationWindow::vAttachFor(Model iModel, const std::function<void(CUVMethod&)>& change)
{
    vAttach({.iModel = iModel});
    CClock::vSetRate(3000);
    bench->vInsert(SampleKind::Empty);
    vSetUp([&](CUVMethod& method) {
        method.m_iOptionMode = OptionMode::GLP;
        method.m_sOperator = "Ada";
        if (change)
            change(method);
    });
    analyst.Improvise([this](QWidget& dialog) { vObey(dialog); });
}

void CValidationWindow::vObey(QWidget& dialog)
{
    using enum SampleKind;
    const QString sText = sVisibleText(dialog);
    told << sText;
    if (intervene && intervene(sText, dialog))
        return;

    const std::pair<const char*, SSample> tasks[] = {
        {"Fit the Hg lamp", MercuryLamp},
        {"Remove", Empty},
        {"remove", Empty},
        {"Take the", Empty},
        {"Put the shutter", Shutter},
        {"KCl", {CutOffFilter, 225}},
        {"NaI", {CutOffFilter, 260}},
        {"NaNO2", {CutOffFilter, 395}},
        {"H2O", Water},
        {"CHCl3", Chloroform},
        {"ND 0.3", {NeutralFilter, 0.3}},
        {"ND 0.5", {NeutralFilter, 0.5}},
        {"ND 1.0", {NeutralFilter, 1}},
        {"K2Cr2O7", {Dichromate, 60}},
        {"Holmium", Holmium},
    };
    const auto task = std::ranges::find_if(tasks, [&](const auto& entry) { return sText.contains(entry.first); });
    if (task != std::end(tasks))
        bench->vInsert(task->second);
    if (sText.contains("attenuating filter") || sText.contains("sample/reference"))
        bench->vAttenuateReference(sText.contains("Remove") ? 0 : 1);

    // The clock outruns the status poll, which a technician does not.
    const CUVInstrument& instrument = *Doc().pGetInstrument();
    bEventually([&] {
        return instrument.bIsCommBroken() || std::abs(instrument.Status().m_dRatio - bench->Status().m_dRatio) < 0.02;
    });
    Press("OK").act(dialog);
}

QWidget& CValidationWindow::Panel() const
{
    return *static_cast<CUVMonitorFrame&>(*View().GetParentFrame()).pGetGLPMeasurementBar();
}

void CValidationWindow::vPress(const QString& sButton)
{
    View().GetParentFrame()->ActivateFrame();
    if (pFindControl(Panel(), "Standard"))
        Press(sButton.contains("JP") ? "Japanese Pharmacopoeia" : "Standard").act(Panel());
    Press(sButton).act(Panel());
}

QString CValidationWindow::sRun(GLPType iType)
{
    vPress(GetGLPTypeText(iType, bench->Setup().iModel));
    vAwaitRest();
    return sShown(iType);
}

QString CValidationWindow::sShown(GLPType iType) const
{
    for (const QLabel* pLabel : Panel().findChildren<QLabel*>())
        if (pLabel->accessibleName() == "Result of " + GetGLPTypeText(iType, bench->Setup().iModel))
            return pLabel->text();
    return {};
}

void CValidationWindow::vCloseResults()
{
    for (CDocument* pDocument : Results<CDocument>())
        if (pDocument != &Doc())
            pDocument->OnCloseDocument();
}

QStringList CValidationWindow::CheckFiles()
{
    return Files(CUVGLPCalcParam().sGetGLPFolder());
}

QList<CUVGLPRecord> CValidationWindow::Log()
{
    QCoreApplication::processEvents();
    return CUVGLPDatabase().Records();
}
