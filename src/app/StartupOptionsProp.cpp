#include "app/StartupOptionsProp.h"

#include "app/Strings.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/UVMethod.h"

#include <QAbstractButton>

CStartupOptions::CStartupOptions()
{
    const CProfile settings(IDS_SETTINGS);
    m_iStartMethod = static_cast<StartMethod>(settings.iGet(IDS_KEY_START_METHOD));
    for (const SModel& model : Spectrophotometers())
        m_methodFiles[model.iModel] = settings.sGet(model.sStartupFileKey);
    m_bStartRT900 = settings.bGet(IDS_KEY_START_RT900, true);
}

void CStartupOptions::vSave() const
{
    const CProfile settings(IDS_SETTINGS);
    settings.vSet(IDS_KEY_START_METHOD, static_cast<int>(m_iStartMethod));
    for (const auto& [iModel, sPath] : m_methodFiles)
        settings.vSet(ModelInfo(iModel).sStartupFileKey, sPath);
    settings.vSet(IDS_KEY_START_RT900, m_bStartRT900);
}

QString CStartupOptions::sFixedMethodSection(Model iModel)
{
    return IDS_SETTINGS.sText() + '/' + ModelInfo(iModel).sSettingsKey;
}

CStartupOptionsProp::CStartupOptionsProp(Model iModel, int iInstType)
    : CPropertyPage("Startup", HelpTopic::StartupOptions), m_iModel(iModel), m_iInstType(iInstType)
{
    const auto bUsesFile = [this] { return m_options.m_iStartMethod == StartMethod::File; };
    const QString& sFile = m_options.m_methodFiles[m_iModel];

    CForm& method = Form().Group("Method");
    method
        .Radios({}, m_options.m_iStartMethod, {"&Restore last method used", "Use fixed method", "&Auto Parameter File"})
        .pButton(static_cast<int>(StartMethod::Fixed))
        ->hide();
    method.Button(sFormat("&Set %s Method File...", ModelInfo(m_iModel).sFamily()), [this] { OnMethodFile(); })
        .EnabledIf(bUsesFile)
        .Check([&sFile] { return sFile.isEmpty() ? IDS_NO_STARTUP_FILE.sText() : QString(); });
    method.Value("File:", [&sFile] { return sFile; }).EnabledIf(bUsesFile);

    if (bModelHas(m_iModel, Feature::AutoSampler))
        Form().Check("&Connect RT-900", m_options.m_bStartRT900);
}

void CStartupOptionsProp::OnMethodFile()
{
    if (const auto chosen = AskMethodFile(m_iModel, m_iInstType, this))
        m_options.m_methodFiles[m_iModel] = chosen->sPath;
    Form().vRefresh();
}

bool CStartupOptionsProp::OnApply()
{
    m_options.vSave();
    // A monitor that is to use a fixed method then finds one. One that is there stays as it is: written again, it
    // would take in the points of the stage as they are now, and hide those that are edited later.
    for (const Model iModel : {Model::Q4710, Model::Q5210})
    {
        if (const QString sSection = CStartupOptions::sFixedMethodSection(iModel);
            !CUVMethod(iModel).bReadFromRegistry(sSection))
            CUVMethod(iModel).vWriteToRegistry(sSection);
    }
    return true;
}
