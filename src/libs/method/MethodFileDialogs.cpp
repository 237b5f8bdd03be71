#include "libs/method/MethodFileDialogs.h"

#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "libs/method/ProtectedMethods.h"
#include "libs/method/Strings.h"

#include <QRegularExpression>

namespace
{

SFileFilter FilterOf(DialogKind iKind)
{
    if (iKind == DialogKind::Method)
        return {"UV Method Files (*.uvm)", ".UVM"};
    return {"UV Sample Table Files (*.uvs)", ".UVS"};
}

/// Lets the user choose a file and reads it. What the reader throws is shown.
template <class TRead>
auto AskAndRead(DialogKind iKind, QWidget* pParent, TRead read)
{
    std::optional<std::invoke_result_t<TRead, QIODevice&, QString>> result;
    const auto choice = AskOpenFile(
        {.filters = {FilterOf(iKind)}, .sInitialPath = CFileDialogPath().sGetPath(iKind), .pParent = pParent});
    if (choice)
    {
        CFileDialogPath::vRemember(iKind, choice->sPath);
        bReportingErrors([&] { result = read(*pOpenFile(choice->sPath), choice->sPath); });
    }
    return result;
}

} // namespace

std::optional<SChosenMethod> AskMethodFile(Model iModel, std::optional<int> instType, QWidget* pParent)
{
    return AskAndRead(DialogKind::Method, pParent, [&](QIODevice& device, const QString& sPath) {
        if (!CUVFile::bIsMethodFile(device))
            throw CException(IDS_NO_PERTINENT_FILES);
        const CUVMethodFile file(device);
        file.vCheckGood();

        const CInstrParamsObj& instrument = file.m_method.m_instrument;
        const QString sMadeFor = GetInstModelForSelectType(instrument.m_sInstrumentName, instrument.m_iInstType);
        if (instrument.m_iModelCode != static_cast<int>(iModel))
            throw CException(IDS_METHOD_OF_OTHER_MODEL.Format(sMadeFor));
        if (instType && instrument.m_iInstType != *instType)
            throw CException(IDS_METHOD_OF_OTHER_TYPE.Format(sMadeFor));

        SChosenMethod chosen{sPath, CUVMethod()};
        const bool bLoaded = chosen.method.bLoadMethodFile(file);
        if (bIsGLPMethodFile(sPath))
            throw CException(IDS_METHOD_IS_FOR_GLP.Format(sPath));
        if (!bLoaded)
            throw CException(IDS_METHOD_UNREADABLE.Format(sPath));
        chosen.method.m_sFileName = sFileName(sPath);
        return chosen;
    });
}

std::optional<CUVSampleTable> AskSampleTableFile(QWidget* pParent)
{
    return AskAndRead(DialogKind::SampleTable, pParent, [](QIODevice& device, const QString&) {
        const CUVSampleTableFile file(device);
        file.vCheckGood();
        return file.m_table;
    });
}

std::optional<QString> AskSavePath(DialogKind iKind, const QString& sProposed, bool bConfirmOverwrite, QWidget* pParent)
{
    const auto choice = AskSaveFile({.filters = {FilterOf(iKind)},
                                     .sInitialPath = CFileDialogPath().sGetPath(iKind, sProposed),
                                     .bConfirmOverwrite = bConfirmOverwrite,
                                     .pParent = pParent});
    if (!choice)
        return std::nullopt;
    CFileDialogPath::vRemember(iKind, choice->sPath);
    return bCheckSavePath(iKind, choice->sPath) ? std::optional(choice->sPath) : std::nullopt;
}

bool bCheckSavePath(DialogKind iKind, const QString& sPath)
{
    constexpr int kMaxPathChars = 255;

    const bool bHasDot = sFileName(sPath).contains('.');
    if (bHasDot && !bHasExtension(sPath, FilterOf(iKind).sExtension))
        vWarn(IDS_WRONG_FILE_NAME.Format(sFileName(sPath)));
    else if (!bHasDot || sPath.size() > kMaxPathChars)
        vWarn(IDS_FILE_PATH_TOO_LONG.Format(sPath, kMaxPathChars));
    else
        return iKind != DialogKind::Method || !bIsProtectedMethodFile(sPath, true);
    return false;
}

void vStoreMethod(const CUVMethod& method, QIODevice& file, const QString& sPath)
{
    if (!method.bSaveMethodFile(file))
        throw CFileException(CFileException::Cause::WriteFailed, sPath, file.errorString());
}

void vStoreSampleTable(const CUVSampleTable& table, QIODevice& file, const QString& sPath)
{
    if (!CUVSampleTableFile(table).bWrite(file))
        throw CFileException(CFileException::Cause::WriteFailed, sPath, file.errorString());
}

QString sCheckFileName(const QString& sName)
{
    static const QRegularExpression forbidden(R"([\\/:*?"<>|])");
    if (sName.trimmed().isEmpty())
        return IDS_INPUT_FILE_NAME;
    return sName.contains(forbidden) ? IDS_BAD_FILE_NAME.sText() : QString();
}
