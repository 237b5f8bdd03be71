#pragma once

#include <QAbstractSpinBox>

#include <optional>

/// An edit for a number within a range, with spin buttons and the range as its tooltip. Unlike Qt's spin boxes it lets
/// any text be typed, so that a wrong value is refused with a message and never silently replaced.
class CNumberEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    /// As many decimals as the value needs.
    static constexpr int kFreeDecimals = -1;

    explicit CNumberEdit(QWidget* pParent = nullptr);

    /// With no decimals only integers are accepted; otherwise the value is rounded to them.
    void vSetRange(double dLowest, double dHighest, int iDecimals);
    void vSetStep(double dStep) { m_dStep = dStep; }
    /// The spin buttons go from the whole part of the text to whole numbers, and show them without decimals.
    void vSetWholeSteps(bool bWhole) { m_bWholeSteps = bWhole; }
    /// Wide enough for a text of that many characters, however few the range needs.
    void vSetShownChars(qsizetype iChars)
    {
        m_iShownChars = iChars;
        updateGeometry();
    }
    /// A value outside the range that is accepted as well; the tooltip names it before the range.
    void vSetAlsoAccepted(double dValue);
    void vSetValue(double dValue);
    void vSetText(const QString& sText);
    /// Nothing while the text is no number within the range.
    std::optional<double> Value() const;
    /// Why there is no value, in words for the user; empty when there is one.
    QString sError() const;

    void stepBy(int iSteps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user has typed or spun.
    void edited();
    /// The user has spun; comes after `edited`.
    void stepped();

protected:
    StepEnabled stepEnabled() const override;

private:
    QString sText(double dValue) const;
    void vShowRange();

    double m_dLowest = 0;
    double m_dHighest = 0;
    double m_dStep = 1;
    std::optional<double> m_alsoAccepted;
    int m_iDecimals = 0;
    qsizetype m_iShownChars = 0;
    bool m_bWholeSteps = false;
};
