#pragma once

#include "framework/Automation.h"
#include "framework/TopFrameWnd.h"

#include <QTimer>

class CScanDoc;
class QMimeData;

/// What a copy or a drag of the graph carries: the native data, the report text, and the picture without any
/// selected peak.
std::unique_ptr<QMimeData> pGetClipboardData(CScanDoc& document);

/// The window of its own in which an embedded graph is edited. Closing it leaves the data with their container.
class CScanIPFrame : public CTopFrameWnd
{
public:
    CScanIPFrame();

protected:
    void vMapCommands() override;
    bool OnClose() override;
};

/// A graph that another program keeps in its own document; docs/automation.md lists its methods.
class CScanSrvrItem : public CAutomationObject
{
public:
    /// In hundredths of a millimetre.
    static constexpr QSize kExtent{12000, 8000};

    /// Starts as a new document of the template.
    explicit CScanSrvrItem(CDocTemplate& docTemplate);
    ~CScanSrvrItem() override;

    /// For CVantrel::vRegisterTemplate.
    static std::unique_ptr<CAutomationObject> pCreate(CDocTemplate& docTemplate);

private:
    void vLoad(const QByteArray& bytes);
    void vOpen();
    void vClose();

    std::unique_ptr<CScanDoc> m_pDocument;
    QPointer<CScanIPFrame> m_pFrame;
    QTimer m_changed; ///< Gathers the changes of one command into one signal.
};
