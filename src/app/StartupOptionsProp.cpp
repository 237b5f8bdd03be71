#include "app/StartupOptionsProp.h"

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/ProtectedMethods.h"
#include "libs/method/UVMethod.h"

#include <QAbstractButton>

namespace
{
QString sFamilyName(Model iModel)
{
    switch (iModel)
    {
    case Model::Q4710: return "Q-4710/7610";
    case Model::Q8800: return "Q-8800/8800H";
    case Model::Q6901: return "Q-6901/2301";
    default: return ModelInfo(iModel).sName.section(' ', 0, 0);
    }
}
} // namespace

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
    : CPropertyPage("Startup", 20029), m_iModel(iModel), m_iInstType(iInstType)
{
    const auto bUsesFile = [this] { return m_options.m_iStartMethod == StartMethod::File; };
    const QString& sFile = m_options.m_methodFiles[m_iModel];

    CForm& method = Form().Group("Method");
    method
        .Radios({}, m_options.m_iStartMethod, {"&Restore last method used", "Use fixed method", "&Auto Parameter File"})
        .pButton(static_cast<int>(StartMethod::Fixed))
        ->hide();
    method.Button(sFormat("&Set %s Method File...", sFamilyName(m_iModel)), [this] { OnMethodFile(); })
        .EnabledIf(bUsesFile)
        .Check([&sFile] { return sFile.isEmpty() ? IDS_NO_STARTUP_FILE.sText() : QString(); });
    method.Value("File:", [&sFile] { return sFile; }).EnabledIf(bUsesFile);

    if (bModelHas(m_iModel, Feature::AutoSampler))
        Form().Check("&Connect RT-900", m_options.m_bStartRT900);
}

void CStartupOptionsProp::OnMethodFile()
{
    const auto choice = AskOpenFile({.filters = theApp().FileTypes({TemplateId::Method}).Filters(),
                                     .sInitialPath = CFileDialogPath().sGetPath(DialogKind::Method),
                                     .pParent = this});
    if (!choice)
        return;
    CFileDialogPath::vRemember(DialogKind::Method, choice->sPath);
    bReportingErrors([&] {
        if (const QString sReason = sObjection(choice->sPath); !sReason.isEmpty())
            throw CException(sReason);
        m_options.m_methodFiles[m_iModel] = choice->sPath;
    });
    Form().vRefresh();
}

QString CStartupOptionsProp::sObjection(const QString& sPath) const
{
    const std::unique_ptr<QFile> pFile = pOpenFile(sPath);
    if (!CUVFile::bIsMethodFile(*pFile))
        return IDS_NO_PERTINENT_FILES;
    const CUVMethodFile file(*pFile);
    if (!file.bIsGood())
        return IDS_INVALID_FORMAT;

    const CInstrParamsObj& instrument = file.m_method.m_instrument;
    const QString sMadeFor = GetInstModelForSelectType(instrument.m_sInstrumentName, instrument.m_iInstType);
    if (instrument.m_sInstrumentName.compare(ModelInfo(m_iModel).sName, Qt::CaseInsensitive) != 0)
        return IDS_METHOD_OF_OTHER_MODEL.Format(sMadeFor);
    if (instrument.m_iInstType != m_iInstType)
        return IDS_METHOD_OF_OTHER_TYPE.Format(sMadeFor);
    if (bIsGLPMethodFile(sPath))
        return IDS_METHOD_IS_FOR_GLP.Format(sPath);
    if (!CUVMethod::iGetValidMeasModeFromName(file.m_method.m_sMeasModeName, m_iModel))
        return IDS_METHOD_UNREADABLE.Format(sPath);
    return {};
}

bool CStartupOptionsProp::OnApply()
{
    m_options.vSave();
    // A monitor that is to use a fixed method then finds one.
    for (const Model iModel : {Model::Q4710, Model::Q5210})
    {
        CUVMethod fixed(iModel);
        fixed.bReadFromRegistry(CStartupOptions::sFixedMethodSection(iModel));
        fixed.vWriteToRegistry(CStartupOptions::sFixedMethodSection(iModel));
    }
    return true;
}
