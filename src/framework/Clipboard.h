#pragma once

#include <QMimeData>

#include <memory>

void vSetClipboard(std::unique_ptr<QMimeData> pData);
void vSetClipboardText(const QString& sText);
bool bClipboardHas(const QString& sFormat);
QByteArray ClipboardData(const QString& sFormat);

/// Runs a drag from the widget until the button is released; answers what the receiver did.
Qt::DropAction DoDragDrop(QWidget& source, std::unique_ptr<QMimeData> pData, Qt::DropActions actions = Qt::CopyAction);
