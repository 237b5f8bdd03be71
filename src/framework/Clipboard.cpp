#include "framework/Clipboard.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QWidget>

void vSetClipboard(std::unique_ptr<QMimeData> pData)
{
    QGuiApplication::clipboard()->setMimeData(pData.release());
}

void vSetClipboardText(const QString& sText)
{
    QGuiApplication::clipboard()->setText(sText);
}

bool bClipboardHas(const QString& sFormat)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData && pData->hasFormat(sFormat);
}

QByteArray ClipboardData(const QString& sFormat)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData ? pData->data(sFormat) : QByteArray();
}

Qt::DropAction DoDragDrop(QWidget& source, std::unique_ptr<QMimeData> pData, Qt::DropActions actions)
{
    auto* pDrag = new QDrag(&source);
    pDrag->setMimeData(pData.release());
    return pDrag->exec(actions, Qt::CopyAction);
}
