#include "framework/Clipboard.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QWidget>

void CDataSource::vOffer(const QString& sFormat, std::function<QByteArray()> render)
{
    m_offers[sFormat] = std::move(render);
}

QStringList CDataSource::formats() const
{
    QStringList all = QMimeData::formats();
    for (const auto& offer : m_offers)
        all << offer.first;
    return all;
}

QVariant CDataSource::retrieveData(const QString& sFormat, QMetaType type) const
{
    const auto offer = m_offers.find(sFormat);
    if (offer == m_offers.end())
        return QMimeData::retrieveData(sFormat, type);
    if (!m_rendered.contains(sFormat))
        m_rendered[sFormat] = offer->second();
    return m_rendered[sFormat];
}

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
