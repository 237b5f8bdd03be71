#pragma once

#include "framework/Automation.h"
#include "framework/TopFrameWnd.h"

#include <QMimeData>
#include <QTimer>

class CScanDoc;

/// What a copy or a drag of the graph carries: the native data, the report text, and the picture without any
/// selected peak.
std::unique_ptr<QMimeData> pGetClipboardData(CScanDoc& document);

/// The window of its own in which an embedded graph is edited. Closing it leaves the data with their container.
class CScanIPFrame : public CTopFrameWnd
{
public:
    explicit CScanIPFrame(std::shared_ptr<CScanDoc> pDocument);
    ~CScanIPFrame() override;

    /// True while one of the window's dialogs is open, which neither the window nor the data may be taken from.
    bool bIsBusy() const;
    void DestroyWindow() override;

protected:
    void vMapCommands() override;
    bool OnClose() override;

private:
    std::shared_ptr<CScanDoc> m_pDocument;
};

/// A graph that another program keeps in its own document; docs/automation.md lists its methods.
class CScanSrvrItem : public CAutomationObject
{
public:
    /// In hundredths of a millimetre.
    static constexpr QSize kExtent{12000, 8000};

    /// Starts as a new document of the template.
    explicit CScanSrvrItem(CDocTemplate& docTemplate);
    /// A window that is busy stays until the analyst closes it.
    ~CScanSrvrItem() override;

    /// For CVantrel::vRegisterTemplate.
    static std::unique_ptr<CAutomationObject> pCreate(CDocTemplate& docTemplate);

    qint64 iHeldPoints() const override;

private:
    void vLoad(const QByteArray& bytes);
    void vOpen();
    void vClose();

    std::shared_ptr<CScanDoc> m_pDocument;
    QPointer<CScanIPFrame> m_pFrame;
    QTimer m_changed; ///< Gathers the changes of one command into one signal.
};
