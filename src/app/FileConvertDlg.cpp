#include "app/FileConvertDlg.h"

#include "app/BatchFileList.h"
#include "app/DataFiles.h"
#include "app/DocTypes.h"
#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/Document.h"
#include "framework/FileDialog.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/UVCreateFolderDlg.h"
#include "libs/utility/Folders.h"

#include <QLineEdit>

namespace
{
constexpr int kLongestPath = 255;
const QString kDestinationSetting = "FileConvPath";

SFileTypes ConvertibleTypes()
{
    using enum TemplateId;
    return theApp().FileTypes({Wave, Time, Photometry, Color, Appli, DNA});
}

bool bHasJcampForm(const QString& sPath)
{
    return !bHasExtension(sPath, "UDQ");
}
} // namespace

CFileConvertDlg::CFileConvertDlg(QWidget* pParent)
    : CDialog("Files Conversion", pParent, HelpTopic::FilesConversion), m_pList(new CBatchFileList),
      m_sDestination(CProfile(IDS_SETTINGS).sGet(kDestinationSetting, sFolder(Folder::Data)))
{
    m_pList->setAccessibleName("Files");
    Form().Note("Files:");
    CForm& files = Form().Columns(1);
    files.Add(m_pList, 1);
    files.Group().Button("&Select File...", [this] { OnSelectFile(); });

    CForm& destination = Form().Inline();
    auto& destinationField = *destination.Text("&Destination:", m_sDestination).pWidget<QLineEdit>();
    destinationField.setReadOnly(true);
    vFitPathField(destinationField);
    destination.Button("&Browse...", [this] { OnBrowse(); });
    destination.Button("Create &Folder...", [this] { OnCreateFolder(); });

    CForm& methods = Form().Group("Conversion methods");
    methods.Check("&JCAMP-DX file", m_bJcamp).EnabledIf([this] { return m_bJcampOffered; });
    CForm& ascii = methods.Inline();
    ascii.Check("&ASCII text file", m_bAscii);
    ascii
        .RadiosOf({}, m_iAsciiFormat,
                  {{"Fi&x", ExchangeFormat::FixedText}, {"&Report format", ExchangeFormat::ReportText}}, Qt::Horizontal)
        .EnabledIf([this] { return m_bAscii; });
    methods.Check("&Graph meta file", m_bMetafile);

    vSetButtons("&Convert Files", "Close");
    vAddHelpButton();
}

void CFileConvertDlg::OnSelectFile()
{
    static int s_iLastFilter = 0;
    const auto choice = AskOpenFile({.filters = ConvertibleTypes().Filters(),
                                     .sInitialPath = CFileDialogPath().sGetPath(DialogKind::Data),
                                     .iFilter = s_iLastFilter,
                                     .bMultiple = true,
                                     .pParent = this});
    if (!choice)
        return;

    s_iLastFilter = choice->iFilter;
    m_pList->vSetFiles(choice->paths, [] { vWarn(IDS_TOO_MANY_FILES_TO_CONVERT); });
    if (m_pList->count() > 0)
        m_bJcampOffered = bHasJcampForm(m_pList->sPathAt(0));
}

void CFileConvertDlg::OnBrowse()
{
    if (QString sChosen = m_sDestination; bBrowseFolder(this, sChosen))
        vSetDestination(sChosen);
}

void CFileConvertDlg::OnCreateFolder()
{
    if (CUVCreateFolderDlg dialog(m_sDestination, this); dialog.DoModal())
        vSetDestination(dialog.sGetFolder());
}

void CFileConvertDlg::vSetDestination(const QString& sFolder)
{
    m_sDestination = sFolder;
    CProfile(IDS_SETTINGS).vSet(kDestinationSetting, sFolder);
    UpdateData(false);
}

void CFileConvertDlg::OnConvertFiles()
{
    if (const QString sWhyNot = sRefusal(); !sWhyNot.isEmpty())
        return vWarn(sWhyNot);
    if (ShowMessage(IDS_ASK_CONVERT, MessageIcon::Information, Buttons::YesNo) != Answer::Yes)
        return;

    bool bCancelled = false;
    const std::optional<QStringList> passedOver = PassedOver(bCancelled);
    if (bCancelled)
        return;
    if (!passedOver)
        vWarn(IDS_CONVERSION_ABORTED);
    else if (!passedOver->isEmpty())
        vWarn(IDS_CONVERSION_INCOMPLETE.sText() + '\n' + passedOver->join('\n'));
    else
        vInform(IDS_CONVERSION_COMPLETED);
}

std::vector<ExchangeFormat> CFileConvertDlg::ChosenFormats() const
{
    std::vector<ExchangeFormat> formats;
    if (m_bJcamp)
        formats.push_back(ExchangeFormat::JcampDx);
    if (m_bAscii)
        formats.push_back(m_iAsciiFormat);
    if (m_bMetafile)
        formats.push_back(ExchangeFormat::Metafile);
    return formats;
}

QString CFileConvertDlg::sOutputPath(const QString& sSource, const QString& sKind, ExchangeFormat format) const
{
    return sJoinPath(m_sDestination, sBaseName(sSource) + '(' + sKind + ')' + ExportFormatOf(format).pExtension);
}

QString CFileConvertDlg::sRefusal() const
{
    if (m_pList->count() == 0)
        return IDS_NO_FILE_TO_CONVERT;
    if (m_sDestination.isEmpty())
        return IDS_NO_DESTINATION;
    if (!m_bAscii && !m_bMetafile && !(m_bJcamp && m_bJcampOffered))
        return IDS_NO_CONVERSION_METHOD;

    for (const QString& sSource : m_pList->Paths())
        for (const ExchangeFormat format : ChosenFormats())
            if (const QString sOutput = sOutputPath(sSource, sExtension(sSource), format);
                sOutput.size() > kLongestPath)
                return IDS_CONVERTED_NAME_TOO_LONG.Format(sOutput);
    return {};
}

std::optional<QStringList> CFileConvertDlg::PassedOver(bool& bCancelled) const
{
    CProgress progress("Converting...", m_pList->count() * static_cast<int>(ChosenFormats().size()), true);
    QStringList passedOver;
    for (const QString& sSource : m_pList->Paths())
    {
        const std::optional<QString> why =
            bCheckDataFile(sSource) ? WhyPassedOver(sSource, progress, bCancelled) : std::nullopt;
        if (!why)
            return std::nullopt;
        if (!why->isEmpty())
            passedOver << sFileName(sSource) + ": " + *why;
    }
    return passedOver;
}

std::optional<QString> CFileConvertDlg::WhyPassedOver(const QString& sSource, CProgress& progress,
                                                      bool& bCancelled) const
{
    CDocTemplate* pTemplate = ConvertibleTypes().pFindFor(sSource);
    if (!pTemplate)
        return IDS_KIND_NOT_CONVERTED.sText();

    progress.vSetText("Converting " + sFileName(sSource) + "...");
    const std::unique_ptr<CDocument> pDocument = pTemplate->pCreateDetached();
    auto* pConvertible = dynamic_cast<CConvertible*>(pDocument.get());
    if (!pConvertible || !pDocument->OnOpenDocument(sSource))
        return std::nullopt;

    pDocument->SetTitle(sSource);
    bool bWritten = false;
    const bool bDone = bSucceeds([&] {
        for (const ExchangeFormat format : ChosenFormats())
        {
            bWritten |= pConvertible->bConvert(format, sOutputPath(sSource, sExtension(sSource).toUpper(), format));
            if (!progress.bStep())
                return void(bCancelled = true);
        }
    });
    if (!bDone || bCancelled)
        return std::nullopt;
    return bWritten ? QString() : IDS_NO_CHOSEN_FORM.sText();
}
