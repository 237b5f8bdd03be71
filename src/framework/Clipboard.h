#pragma once

#include <QMimeData>

#include <functional>
#include <map>
#include <memory>

/// Data for the clipboard or a drag, in several formats. Beside what QMimeData offers (setText, setData,
/// setImageData), a costly format can be left to be rendered when somebody asks for it.
class CDataSource : public QMimeData
{
public:
    /// The function is called at most once, perhaps after the document has closed: it must own what it uses.
    void vOffer(const QString& sFormat, std::function<QByteArray()> render);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& sFormat, QMetaType type) const override;

private:
    std::map<QString, std::function<QByteArray()>> m_offers;
    mutable std::map<QString, QByteArray> m_rendered;
};

void vSetClipboard(std::unique_ptr<QMimeData> pData);
void vSetClipboardText(const QString& sText);
bool bClipboardHas(const QString& sFormat);
QByteArray ClipboardData(const QString& sFormat);

/// Runs a drag from the widget until the button is released; answers what the receiver did.
Qt::DropAction DoDragDrop(QWidget& source, std::unique_ptr<QMimeData> pData, Qt::DropActions actions = Qt::CopyAction);
