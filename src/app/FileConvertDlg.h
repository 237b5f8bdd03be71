#pragma once

#include "app/Convertible.h"
#include "framework/Dialog.h"

#include <QStringList>

#include <optional>

class CBatchFileList;

/// Files Conversion: writes many data files into one folder as JCAMP-DX, text and metafiles, without opening their
/// windows. "tea.uds" gives "tea(UDS).DX", "tea(UDS).TXT" and "tea(UDS).WMF". The list stays for another run.
class CFileConvertDlg : public CDialog
{
public:
    explicit CFileConvertDlg(QWidget* pParent = nullptr);

protected:
    void OnOK() override { OnConvertFiles(); }

private:
    void OnSelectFile();
    void OnBrowse();
    void OnCreateFolder();
    void OnConvertFiles();

    void vSetDestination(const QString& sFolder);
    std::vector<ExchangeFormat> ChosenFormats() const;
    QString sOutputPath(const QString& sSource, const QString& sKind, ExchangeFormat format) const;
    /// Why the conversion cannot begin, or an empty text.
    QString sRefusal() const;
    /// A line for each file that was passed over, with the reason; none when an error or the analyst's Cancel ended
    /// the conversion.
    std::optional<QStringList> PassedOver(bool& bCancelled) const;
    /// Why the file was passed over: empty when it was converted, none when an error or Cancel ends the conversion.
    std::optional<QString> WhyPassedOver(const QString& sSource, CProgress& progress, bool& bCancelled) const;

    CBatchFileList* m_pList;
    QString m_sDestination;
    bool m_bJcampOffered = true;
    bool m_bJcamp = false;
    bool m_bAscii = true;
    ExchangeFormat m_iAsciiFormat = ExchangeFormat::FixedText;
    bool m_bMetafile = false;
};
