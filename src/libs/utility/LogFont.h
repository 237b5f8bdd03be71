#pragma once

#include <QFont>
#include <QString>

class CFields;
class QPainter;
class QWidget;

/// A font as files and settings keep it. Its size is in points, so it is the same on screen and on paper.
struct CLogFont
{
    CLogFont() = default;
    CLogFont(double dPoints, QString sFace);

    /// The font for a widget, or for a painter on any device.
    QFont Font() const;

    /// Selects the font into the painter, at the resolution of its device.
    void vMap(QPainter& painter) const;

    /// Lets the user choose; true if a font was chosen. A printer font must be scalable.
    bool bEdit(QWidget* pParent, bool bForPrinter = false);

    void vFields(CFields& f);
    bool operator==(const CLogFont&) const = default;

    QString m_sFaceName = "Liberation Sans";
    double m_dPointSize = 9;
    bool m_bBold = false;
    bool m_bItalic = false;
};

/// The user's font for graphs and tables on screen: read by the constructor, written by vSave().
struct CDefaultLogFont : CLogFont
{
    CDefaultLogFont();
    void vSave();
};

/// The user's font for printed pages.
struct CDefaultPrintLogFont : CLogFont
{
    CDefaultPrintLogFont();
    void vSave();
};
