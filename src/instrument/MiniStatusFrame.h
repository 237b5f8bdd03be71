#pragma once

#include "instrument/StatusTexts.h"

#include <QWidget>

#include <array>

class QLabel;

/// The floating window that repeats the main readings in figures as large as it has room for. Its size is remembered.
class CMiniStatusFrame : public QWidget
{
public:
    CMiniStatusFrame(const QString& sValueLabel, bool bTemperatureRow, QWidget* pOwner);
    ~CMiniStatusFrame() override;

    void vSetTexts(const QString& sValueLabel, const SReadingTexts& texts, bool bTemperatureRow);

protected:
    bool event(QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    struct SRow
    {
        QLabel* pCaption;
        QLabel* pValue;
        QLabel* pUnit;
    };

    QFont FontOfSize(int iPoints) const;
    QSize CaptionSize(const QFont& font) const;
    int iUnitWidth(const QFont& font) const;
    QSize Need(int iPoints) const;
    void vFit();
    void vSaveSize() const;

    std::array<SRow, 4> m_rows;
    int m_iRows;
};
